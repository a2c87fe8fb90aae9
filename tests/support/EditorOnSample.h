#pragma once

#include "EditorForm.h"
#include "TApplication.h"
#include "TemporaryFolder.h"
#include "WholeFiles.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>

// The editor on a copy of the quiz source Sample, "quiz.txt" in a folder of its own (the current
// folder meanwhile), with its own application object, asked to show; each backend's test waits for
// its window in its own way.
class EditorOnSample {
public:
    EditorOnSample(const std::filesystem::path& Sample, EditorServices Services)
    {
        m_Folder.WriteFile("quiz.txt", ReadWholeFile(Sample));
        m_Application = std::make_unique<TApplication>();
        m_Application->CreateForm(m_Editor, std::move(Services));
        m_Editor->Commands().OpenFile(QuizPath());
        m_Application->ShowMainForm();
    }
    ~EditorOnSample() { m_Application.reset(); }
    EditorOnSample(const EditorOnSample&) = delete;
    EditorOnSample& operator=(const EditorOnSample&) = delete;

    EditorForm& Editor() const { return *m_Editor; }
    std::string QuizPath() const { return (m_Folder.Path() / "quiz.txt").string(); }
    const TemporaryFolder& Folder() const { return m_Folder; }

private:
    TemporaryFolder m_Folder;
    std::unique_ptr<TApplication> m_Application;
    EditorForm* m_Editor = nullptr;
};
