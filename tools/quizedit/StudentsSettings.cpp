/*
 * Prepares the settings text when the object is made and puts it beside the test when WriteBeside
 * is called. With a folder chosen the file is written; with none, a file already there is removed.
 */
#include "StudentsSettings.h"

#include "AtomicFile.h"
#include "FolderFiles.h"
#include "ResultsSettings.h"
#include "ToolError.h"
#include "Translate.h"

#include <stdexcept>

StudentsSettings::StudentsSettings(std::optional<std::string> ResultsFolder)
    : m_Folder(std::move(ResultsFolder))
{
    if (!m_Folder)
        return;
    try {
        // Made here so that WriteBeside has only to write it.
        m_Text = ResultsSettingsText(*m_Folder);
    } catch (const std::invalid_argument&) {
        throw ToolError(
            Tr("\"{1}\" cannot be named as the results folder; nothing was written", *m_Folder));
    }
}

std::string StudentsSettings::WriteBeside(const std::string& TestFolder) const
{
    const std::string name(ResultsSettingsName);
    const std::string path = PathInFolder(TestFolder, name);
    if (m_Folder) {
        WriteFileAtomically(path, m_Text);
        return Tr("Each student's attempt goes into {1}.", *m_Folder);
    }
    bool there = false;
    try {
        for (const FolderEntry& entry : FilesInFolder(TestFolder))
            there = there || entry.Name == name;
    } catch (const FileFailure&) {
        return {};
    }
    // Nothing was there, so the teacher is not told of a removal.
    if (!there)
        return {};
    RemoveFile(path);
    return Tr("The settings file {1} that was there is removed: no results are collected.", path);
}
