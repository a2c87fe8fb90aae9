#include "PreviewPngFolder.h"

#include "AtomicFile.h"
#include "ToolError.h"
#include "Translate.h"

#include <QBuffer>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string PngBytes(const QImage& Picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!Picture.save(&buffer, "PNG"))
        throw ToolError(Tr("cannot make a PNG picture (is Qt's PNG support missing?)"));
    return bytes.toStdString();
}

ToolError CannotWrite(const std::string& Folder, int Error)
{
    return ToolError(Tr("cannot write the pictures to {1}: {2}; nothing was written", Folder,
        std::strerror(Error)));
}

// The temporary folder and the files in it go away unless Keep is called.
class StagingFolder {
public:
    explicit StagingFolder(const std::string& Folder)
        : m_Path(Folder + "/.quizpack-preview-XXXXXX")
    {
        if (::mkdtemp(m_Path.data()) == nullptr)
            throw CannotWrite(Folder, errno);
    }
    ~StagingFolder()
    {
        for (const std::string& name : m_Names)
            ::unlink((m_Path + "/" + name).c_str());
        ::rmdir(m_Path.c_str());
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;

    void Write(const std::string& Name, const std::string& Bytes)
    {
        m_Names.push_back(Name);
        WriteFileAtomically(m_Path + "/" + Name, Bytes);
    }
    std::string PathOf(const std::string& Name) const { return m_Path + "/" + Name; }

private:
    std::string m_Path;
    std::vector<std::string> m_Names;
};
}

void WritePreviewPngFolder(const std::string& Folder, const std::vector<PreviewPage>& Pages)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const PreviewPage& page : Pages)
        files.emplace_back(page.Name + ".png", PngBytes(page.Picture));

    bool madeFolder = false;
    if (::mkdir(Folder.c_str(), 0777) == 0)
        madeFolder = true;
    else if (errno != EEXIST)
        throw CannotWrite(Folder, errno);
    try {
        StagingFolder staging(Folder);
        for (const auto& [name, bytes] : files)
            staging.Write(name, bytes);
        for (size_t i = 0; i < files.size(); ++i) {
            const std::string& name = files[i].first;
            if (std::rename(staging.PathOf(name).c_str(), (Folder + "/" + name).c_str()) == 0)
                continue;
            if (i == 0)
                throw CannotWrite(Folder, errno);
            // Renames within one folder hardly fail once the first has worked; say what is left.
            throw ToolError(Tr("cannot move {1} into {2}: {3}; the pictures before it were written",
                name, Folder, std::strerror(errno)));
        }
    } catch (...) {
        if (madeFolder)
            ::rmdir(Folder.c_str());
        throw;
    }
}
