#pragma once

#include "PreviewPages.h"

#include <string>
#include <vector>

// Writes each page as Folder/NAME.png, all or none: the pictures are written whole into a
// temporary folder inside Folder and only then moved into place, so a failure leaves Folder as
// it was (and removes it when this call made it). Folder is made when missing; its parent must
// exist. Raises ToolError naming what could not be written.
void WritePreviewPngFolder(const std::string& Folder, const std::vector<PreviewPage>& Pages);
