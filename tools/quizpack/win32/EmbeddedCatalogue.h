#pragma once

// Makes Tr answer from the compiled catalogue built into the program (a resource of its own, the
// .mo file that msgfmt made from po/LANG.po), for the user's UI language; English when the
// program carries none for it. For Windows, which has no gettext library to read it.
void StartEmbeddedCatalogue();
