/*
 * Lists a folder and makes of each entry either a ResultsFile or, for the cheaper look, a name and
 * size. A failed read stays with its own file, while a failed listing ends the call.
 */
#include "ResultsFolder.h"

#include "AttemptFileName.h"
#include "FileContents.h"
#include "FolderFiles.h"
#include "ToolError.h"
#include "Translate.h"

#include <algorithm>

std::vector<ResultsFile> ReadResultsFolder(const std::string& Folder)
{
    std::vector<FolderEntry> entries;
    try {
        entries = FilesInFolder(Folder);
    } catch (const FileFailure& failure) {
        throw ToolError(Tr("cannot read the folder {1}: {2}", Folder, failure.what()));
    }
    std::vector<ResultsFile> files;
    files.reserve(entries.size());
    for (const FolderEntry& entry : entries) {
        if (entry.Name.starts_with('.'))
            continue;
        ResultsFile file;
        file.Name = entry.Name;
        if (!IsAttemptFileName(entry.Name)) {
            // Set even though there are no words to show, because a present Unread is what marks
            // Reading as meaningless.
            file.Unread = "";
            file.NotAnAttempt = true;
        } else if (entry.Size > MaxAttemptFileSize) {
            // The listed size is checked before the file is opened, so an oversized one is never
            // loaded.
            file.Reading = AttemptReading::TooLarge();
        } else {
            try {
                file.Reading = ReadAttemptJson(ReadFileContents(PathInFolder(Folder, entry.Name)));
            } catch (const ToolError& error) {
                file.Unread = error.what();
            }
        }
        files.push_back(std::move(file));
    }
    return files;
}

std::vector<std::pair<std::string, uint64_t>> LookAtResultsFolder(const std::string& Folder)
{
    std::vector<std::pair<std::string, uint64_t>> seen;
    for (const FolderEntry& entry : FilesInFolder(Folder))
        if (!entry.Name.starts_with('.'))
            seen.emplace_back(entry.Name, entry.Size);
    // Sorting lets two looks compare equal whatever order the listing came in.
    std::sort(seen.begin(), seen.end());
    return seen;
}
