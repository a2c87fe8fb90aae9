// quizpack.exe preview, run as a child process, against the real window driven in this process:
// the sample's eleven pages, question 3's page holding the very pixels the window shows for
// question 3, three different faces, and a quiz or an output that gets no preview leaving nothing.
#include "AnswerLabels.h"
#include "TemporaryFolder.h"
#include "Win32QuizWindow.h"
#include "Win32TestText.h"

// After the toolkit's headers, which keep the system header's macros off their names.
#include "QuizpackProcess.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <objbase.h>
#include <wincodec.h>

namespace {
// Where the window's picture stands on a page: the tool's page margins.
constexpr int PageLeft = 56;
constexpr int PageTop = 40;
constexpr int ClientWidth = 688;
constexpr int ClientHeight = 446;

// A PNG file decoded by the system's imaging component, 0x00BBGGRR as the window's pixels.
class PngPicture {
public:
    explicit PngPicture(const std::filesystem::path& Path)
    {
        const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        IWICImagingFactory* factory = nullptr;
        IWICBitmapDecoder* decoder = nullptr;
        IWICBitmapFrameDecode* frame = nullptr;
        IWICFormatConverter* converter = nullptr;
        UINT width = 0;
        UINT height = 0;
        if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                IID_IWICImagingFactory, reinterpret_cast<void**>(&factory)))
            && SUCCEEDED(factory->CreateDecoderFromFilename(Path.wstring().c_str(), nullptr,
                GENERIC_READ, WICDecodeMetadataCacheOnDemand, &decoder))
            && SUCCEEDED(decoder->GetFrame(0, &frame))
            && SUCCEEDED(factory->CreateFormatConverter(&converter))
            && SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGRA,
                WICBitmapDitherTypeNone, nullptr, 0.0, WICBitmapPaletteTypeCustom))
            && SUCCEEDED(converter->GetSize(&width, &height))) {
            std::vector<uint32_t> bgra(size_t(width) * height);
            if (SUCCEEDED(converter->CopyPixels(nullptr, width * 4,
                    static_cast<UINT>(bgra.size() * 4), reinterpret_cast<BYTE*>(bgra.data())))) {
                m_Width = int(width);
                m_Height = int(height);
                for (uint32_t pixel : bgra)
                    m_Pixels.push_back(
                        RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
            }
        }
        for (IUnknown* object :
            std::initializer_list<IUnknown*> { converter, frame, decoder, factory })
            if (object != nullptr)
                object->Release();
        if (SUCCEEDED(com))
            CoUninitialize();
    }

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // The pixel of the window's picture at client position X, Y.
    COLORREF InWindow(int X, int Y) const
    {
        return m_Pixels.at(size_t((PageTop + Y) * m_Width + PageLeft + X));
    }

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<COLORREF> m_Pixels;
};

const std::vector<std::string> PageNames { "01-question-1.png", "02-question-2.png",
    "03-question-3.png", "04-question-4.png", "05-question-5.png", "06-question-6.png",
    "07-question-7.png", "08-question-8.png", "09-result-excellent.png", "10-result-good.png",
    "11-result-poor.png" };

std::vector<std::string> NamesIn(const std::filesystem::path& Folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// How many pixels of Area differ between the page's window picture and the real window.
int Differences(const PngPicture& Page, const WindowPixels& Window, const RECT& Area)
{
    int count = 0;
    for (int y = Area.top; y < Area.bottom; ++y)
        for (int x = Area.left; x < Area.right; ++x)
            count += Page.InWindow(x, y) == Window.At(x, y) ? 0 : 1;
    return count;
}

RECT BoxOf(const TControl& Control)
{
    const TRect& box = Control.BoundsRect();
    return { box.Left, box.Top, box.Left + box.Width, box.Top + box.Height };
}

// The sample's preview, made once for the suite.
class QuizpackPreview : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_Folder = new TemporaryFolder();
        s_Run = RunQuizpack(
            { "preview", (std::filesystem::path(EXAMPLES_DIR) / "test").string(), "-o", "pages" });
    }
    static void TearDownTestSuite()
    {
        delete s_Folder;
        s_Folder = nullptr;
    }
    static std::filesystem::path Pages() { return s_Folder->Path() / "pages"; }

    static TemporaryFolder* s_Folder;
    static QuizpackResult s_Run;
};
TemporaryFolder* QuizpackPreview::s_Folder = nullptr;
QuizpackResult QuizpackPreview::s_Run;

TEST_F(QuizpackPreview, TheSampleGivesElevenPagesNamedInTheOrderOfThePass)
{
    ASSERT_EQ(s_Run.ExitCode, 0u) << s_Run.Err;
    EXPECT_EQ(NamesIn(Pages()), PageNames);
    const PngPicture first(Pages() / PageNames[0]);
    EXPECT_EQ(first.Width(), PageLeft + ClientWidth + 16);
    EXPECT_EQ(first.Height(), PageTop + ClientHeight + 18);
    // Nothing of the window's private folder is left behind.
    for (const auto& entry :
        std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("quizpack-preview-")
            && std::filesystem::is_directory(entry.path()))
            << entry.path();
}

TEST_F(QuizpackPreview, QuestionThreeShowsWhatTheRealWindowShowsForQuestionThree)
{
    ASSERT_EQ(s_Run.ExitCode, 0u) << s_Run.Err;
    const PngPicture page(Pages() / "03-question-3.png");
    ASSERT_EQ(page.Width(), PageLeft + ClientWidth + 16);
    const auto window
        = Win32QuizWindow::WithFileBytes(ReadBytes(std::filesystem::path(EXAMPLES_DIR) / "test"));
    for (int q = 1; q <= 2; ++q)
        window->Answer(window->Form().State().CorrectAnswer());
    // The pointer away from every strip, as on the page, where nothing is hovered.
    window->MoveTo(Win32QuizWindow::OnSurface());
    const WindowPixels shot = window->Grab({ 0, 0, ClientWidth, ClientHeight });
    TForm1& form = window->Form();
    EXPECT_EQ(Differences(page, shot, BoxOf(*form.Label1)), 0);
    for (int i = 1; i <= AnswersPerQuestion; ++i)
        EXPECT_EQ(Differences(page, shot, BoxOf(*form.AnswerLabel(i))), 0) << "strip " << i;
    EXPECT_EQ(Differences(page, shot, BoxOf(*form.BitBtn1)), 0);
    // The right answer is marked in the margin, beside its strip, not in the window.
    const int right = form.State().CorrectAnswer();
    for (int i = 1; i <= AnswersPerQuestion; ++i) {
        const COLORREF margin
            = page.InWindow(-PageLeft + 30, AnswerLabelTop(i) + AnswerLabelHeight / 2);
        EXPECT_EQ(margin, i == right ? RGB(200, 0, 0) : RGB(255, 255, 255)) << "strip " << i;
    }
}

TEST_F(QuizpackPreview, TheThreeFacesDiffer)
{
    ASSERT_EQ(s_Run.ExitCode, 0u) << s_Run.Err;
    const std::vector<PngPicture> faces { PngPicture(Pages() / PageNames[8]),
        PngPicture(Pages() / PageNames[9]), PngPicture(Pages() / PageNames[10]) };
    const RECT all { 0, 0, ClientWidth, ClientHeight };
    const auto differing = [&](const PngPicture& A, const PngPicture& B) {
        int count = 0;
        for (int y = all.top; y < all.bottom; ++y)
            for (int x = all.left; x < all.right; ++x)
                count += A.InWindow(x, y) == B.InWindow(x, y) ? 0 : 1;
        return count;
    };
    EXPECT_GT(differing(faces[0], faces[1]), 100);
    EXPECT_GT(differing(faces[1], faces[2]), 100);
    EXPECT_GT(differing(faces[0], faces[2]), 100);
}

TEST(QuizpackPreviewRefusal, ABadQuizOrAPdfLeavesNothingBehind)
{
    TemporaryFolder folder;
    std::string source;
    for (int q = 1; q <= 8; ++q) {
        source += "Question " + std::to_string(q) + "\n";
        for (int a = 1; a <= 4; ++a)
            source
                += std::string(a == 1 && q != 2 ? "+" : "-") + "Answer " + std::to_string(a) + "\n";
    }
    folder.WriteFile("quiz.txt", source);
    const QuizpackResult unmarked = RunQuizpack({ "preview", "quiz.txt", "-o", "pages" });
    EXPECT_EQ(unmarked.ExitCode, 1u);
    EXPECT_NE(unmarked.Err.find("quiz.txt:"), std::string::npos) << unmarked.Err;
    const QuizpackResult pdf = RunQuizpack(
        { "preview", (std::filesystem::path(EXAMPLES_DIR) / "test").string(), "-o", "pages.pdf" });
    EXPECT_EQ(pdf.ExitCode, 1u);
    EXPECT_NE(pdf.Err.find("pages.pdf"), std::string::npos) << pdf.Err;
    EXPECT_EQ(NamesIn(folder.Path()), std::vector<std::string> { "quiz.txt" });
}
}
