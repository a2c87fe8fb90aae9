#include "Form1Description.h"

#include "QuizResources.h"

namespace {
// Captions are the program's own Windows-1251 bytes; each is shown in UTF-8 beside it.
constexpr const char* FormCaption = "\xD2\xE5\xF1\xF2"; // Тест
constexpr const char* NextQuestionCaption
    = "\xF1\xEB\xE5\xE4\xF3\xFE\xF9\xE8\xE9 \xE2\xEE\xEF\xF0\xEE\xF1"; // следующий вопрос
constexpr const char* ExcellentHint = "\xCC\xCE\xCB\xCE\xC4\xD6\xDB!"; // МОЛОДЦЫ!
constexpr const char* GoodHint = "\xD5\xEE\xF0\xEE\xF8\xEE"; // Хорошо
constexpr const char* PoorHint = "\xCF\xE5\xF7\xE0\xEB\xFC\xED\xEE..."; // Печально...
constexpr const char* CreditLine = "\xD8\xEA\xEE\xEB\xFC\xED\xFB\xE9 \xF2\xE5\xF1\xF2, "
                                   "\xE2\xE5\xF0\xF1\xE8\xFF 1.0"; // Школьный тест, версия 1.0

ImageDescription FacePicture(const char* Name, int Left, const char* Picture, const char* Hint)
{
    return ImageDescription {
        .Name = Name,
        .Bounds = { Left, 8, 481, 433 },
        .Visible = false,
        .Picture = Picture,
        .Hint = ProgramText(Hint),
        .ShowHint = true,
        .ParentShowHint = false,
        .Transparent = true,
    };
}

FormDescription MakeForm1Description()
{
    return FormDescription {
        .Name = "Form1",
        .Left = 444,
        .Top = 208,
        .ClientWidth = 688,
        .ClientHeight = 446,
        .BorderStyle = bsSingle,
        .BorderIcons = biSystemMenu,
        .Caption = ProgramText(FormCaption),
        .Color = clBtnFace,
        .Font = { "MS Sans Serif", -11, DEFAULT_CHARSET, clWindowText, 0 },
        .OldCreateOrder = false,
        .OnCreate = "FormCreate",
        .OnMouseMove = "FormMouseMove",
        .PixelsPerInch = 96,
        .TextHeight = 13,
        .Visible = false,
        .Controls = {
            LabelDescription {
                .Name = "Label1",
                .Bounds = { 24, 24, 633, 113 },
                .Caption = ProgramText("Label1"),
                .Color = clTeal,
                .ParentColor = false,
                .Alignment = taCenter,
                .Layout = tlCenter,
                .WordWrap = true,
                .AutoSize = false,
                .ParentFont = false,
                .Font = { "Times New Roman", -27, RUSSIAN_CHARSET, clWhite, 0 },
            },
            BitBtnDescription {
                .Name = "BitBtn1",
                .Bounds = { 456, 400, 217, 33 },
                .Caption = ProgramText(NextQuestionCaption),
                .Enabled = false,
                .TabOrder = 0,
                .OnClick = "BitBtn1Click",
                .Glyph = ArrowResource,
                .Layout = blGlyphRight,
                .Spacing = 7,
                .Margin = -1,
                .NumGlyphs = 1,
                .ParentFont = false,
                .Font = { "MS Sans Serif", -16, DEFAULT_CHARSET, clWindowText, 0 },
            },
            FacePicture("Image1", 99, Image1Resource, ExcellentHint),
            FacePicture("Image2", 100, Image2Resource, GoodHint),
            FacePicture("Image3", 100, Image3Resource, PoorHint),
            LabelDescription {
                .Name = "Label2",
                .Bounds = { 0, 432, 116, 13 },
                .Caption = ProgramText(CreditLine),
                .AutoSize = true,
                .ParentFont = false,
                .Font = { "Calibri", -11, RUSSIAN_CHARSET, clWindowText, fsBold },
            },
        },
    };
}
}

const FormDescription& Form1Description()
{
    static const FormDescription description = MakeForm1Description();
    return description;
}
