#pragma once

#include "Graphics.h"
#include "ProgramText.h"

#include <cstdint>
#include <memory>
#include <string>

class StudentWindowHost;

// The student's window as the student will meet a question: the real TForm1, made hidden in this
// process on a quiz's packed bytes (never a file, StudentWindowHost), driven through its own
// handlers to the question, and drawn by its own painting code. The window's error reports come
// back in the screen, never to the editor's application.
struct PreviewScreen {
    TPixelBuffer Picture;
    // The strip (1 to 4) the program scores as right; 0 when the window could not say.
    int32_t RightAnswer = 0;
    // The window's own error report when it could not read the quiz; empty otherwise.
    ProgramText Report;
};

// Question Number (1 to 8) of the packed quiz PackedBytes, nothing chosen yet.
PreviewScreen ShowStudentQuestion(const std::string& PackedBytes, int Number);

// The same for a preview that follows every keystroke. The window made for one call is kept
// while it stands at that question with the quiz read whole; the next call at the same question
// reads the new bytes as the window reads them and shows that question through the window's own
// ShowQuestion, so that only what changed is laid out again. Any other call makes a window anew.
class StudentPreview {
public:
    StudentPreview();
    ~StudentPreview();
    StudentPreview(const StudentPreview&) = delete;
    StudentPreview& operator=(const StudentPreview&) = delete;

    // Question Number of PackedBytes into Screen, which holds what the last call gave: its picture
    // is drawn into the memory it holds (IFormPeer::RenderInto: a picture to show), by the kept
    // window only where its question's controls changed.
    void Show(const std::string& PackedBytes, int Number, PreviewScreen& Screen);

private:
    std::unique_ptr<StudentWindowHost> m_Host;
    int m_Number = 0;
};
