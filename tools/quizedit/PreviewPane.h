#pragma once

#include "Graphics.h"
#include "StudentPreview.h"

#include <string>

class TForm;
class TFormPicture;

// The student's window beside the editor: the real window on the quiz as edited, at the question
// being edited, drawn into the one picture this pane holds, which its picture control shows, with
// the mark at the strip the program scores as right.
class PreviewPane {
public:
    // The picture control made on Form at Box, the mark's room MarginLeft pixels wide.
    PreviewPane(TForm& Form, const TRect& Box, int MarginLeft);
    ~PreviewPane();
    PreviewPane(const PreviewPane&) = delete;
    PreviewPane& operator=(const PreviewPane&) = delete;

    TFormPicture& Control() const { return *m_Control; }
    // Question Number (1 to 8) of the packed quiz PackedBytes, drawn where the picture is.
    void Show(const std::string& PackedBytes, int Number);
    // The student's screen as shown now: its picture, right strip and report.
    const PreviewScreen& Screen() const { return m_Screen; }

private:
    TFormPicture* m_Control;
    StudentPreview m_StudentWindow;
    PreviewScreen m_Screen;
};
