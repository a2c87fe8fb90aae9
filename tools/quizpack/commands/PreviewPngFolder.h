#pragma once

#include <string>
#include <vector>

// One picture of the preview as its file will hold it: Name without ".png", Png the PNG bytes
// the backend made of the page.
struct PngPage {
    std::string Name;
    std::string Png;
};

// Writes each page as Folder/NAME.png, all or none, on every system: the pictures are written
// whole into a temporary folder inside Folder and only then moved into place, so a failure leaves
// Folder as it was (and removes it when this call made it). Folder is made when missing; its
// parent must exist. Raises ToolError naming what could not be written.
void WritePreviewPngFolder(const std::string& Folder, const std::vector<PngPage>& Pages);
