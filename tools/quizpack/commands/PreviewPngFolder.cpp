#include "PreviewPngFolder.h"

#include "AtomicFile.h"
#include "FolderFiles.h"
#include "ToolError.h"
#include "Translate.h"

namespace {
ToolError CannotWrite(const std::string& Folder, const FileFailure& Failure)
{
    return ToolError(
        Tr("cannot write the pictures to {1}: {2}; nothing was written", Folder, Failure.what()));
}

// The temporary folder and the files in it go away unless their pictures were moved out.
class StagingFolder {
public:
    explicit StagingFolder(const std::string& Folder)
        : m_Path(MakeFreshFolder(Folder, ".quizpack-preview-"))
    {
    }
    ~StagingFolder()
    {
        for (const std::string& name : m_Names)
            RemoveFile(PathOf(name));
        RemoveFolder(m_Path);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    void Write(const std::string& Name, const std::string& Bytes)
    {
        m_Names.push_back(Name);
        WriteFileAtomically(PathOf(Name), Bytes);
    }
    std::string PathOf(const std::string& Name) const { return PathInFolder(m_Path, Name); }

private:
    std::string m_Path;
    std::vector<std::string> m_Names;
};

void WriteIntoFolder(const std::string& Folder, const std::vector<PngPage>& Pages)
{
    StagingFolder staging(Folder);
    for (const PngPage& page : Pages)
        staging.Write(page.Name + ".png", page.Png);
    for (size_t i = 0; i < Pages.size(); ++i) {
        const std::string name = Pages[i].Name + ".png";
        try {
            MoveFileOver(staging.PathOf(name), PathInFolder(Folder, name));
        } catch (const FileFailure& failure) {
            if (i == 0)
                throw CannotWrite(Folder, failure);
            // Moves within one folder hardly fail once the first has worked; say what is left.
            throw ToolError(Tr("cannot move {1} into {2}: {3}; the pictures before it were written",
                name, Folder, failure.what()));
        }
    }
}
}

void WritePreviewPngFolder(const std::string& Folder, const std::vector<PngPage>& Pages)
{
    bool madeFolder = false;
    try {
        madeFolder = MakeFolder(Folder);
        WriteIntoFolder(Folder, Pages);
    } catch (const FileFailure& failure) {
        if (madeFolder)
            RemoveFolder(Folder);
        throw CannotWrite(Folder, failure);
    } catch (...) {
        if (madeFolder)
            RemoveFolder(Folder);
        throw;
    }
}
