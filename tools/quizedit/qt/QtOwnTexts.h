#pragma once

class QLocale;

// Qt's own texts (the question box's buttons, the file dialog's labels) in the user's language,
// from the translations Qt ships, so that they match the editor's; English when Qt has none.
// Needs the application object; stays in force for the rest of the process.
void TranslateQtTexts(const QLocale& Language);
