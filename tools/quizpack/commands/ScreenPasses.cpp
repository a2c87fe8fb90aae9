#include "ScreenPasses.h"

#include "StudentWindowHost.h"
#include "ToolError.h"
#include "Translate.h"
#include "Unit1.h"

#include <array>
#include <memory>

namespace {
// One pass's window, shown as the window system needs it; what its going leaves queued is
// delivered before the next pass starts.
class Pass {
public:
    Pass(const std::string& PackedBytes, const PreviewWindowSystem& System)
        : m_System(System)
        , m_Host(std::make_unique<StudentWindowHost>(PackedBytes))
    {
        if (m_Host->FirstReport().Empty() && m_System.ShowsWindow)
            m_Host->Show();
    }
    ~Pass()
    {
        m_Host.reset();
        Settle();
    }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;

    TPixelBuffer Picture() const
    {
        TPixelBuffer picture = m_Host->Window().FormPeer().Render();
        if (picture.Pixels.empty())
            throw ToolError(Tr("cannot draw the window into a picture"));
        return picture;
    }

    int32_t RightAnswer() const { return m_Host->Window().State().CorrectAnswer(); }

    // Clicks strip Index and presses the button, as a student does.
    void Answer(int32_t Index)
    {
        if (Index < 1 || Index > AnswersPerQuestion)
            throw ToolError(Tr("a question has no answer marked \"+\" to score against"));
        m_Host->Answer(Index);
        Settle();
        RaiseReports();
    }

    // Answers every question, the first RightCount of them right.
    void AnswerAll(int RightCount)
    {
        for (int q = 1; q <= QuestionsPerQuiz; ++q) {
            const int32_t right = RightAnswer();
            Answer(q <= RightCount ? right : right % AnswersPerQuestion + 1);
        }
    }

    void RaiseReports() const
    {
        const ProgramText& report = m_Host->FirstReport();
        if (!report.Empty())
            throw ToolError(
                Tr("the program cannot read the quiz: {1}", Utf8FromProgramText(report)));
    }
    void Settle() const
    {
        if (m_System.PumpEvents)
            m_System.PumpEvents();
    }

private:
    const PreviewWindowSystem& m_System;
    std::unique_ptr<StudentWindowHost> m_Host;
};

std::unique_ptr<Pass> StartPass(const std::string& PackedBytes, const PreviewWindowSystem& System)
{
    auto pass = std::make_unique<Pass>(PackedBytes, System);
    pass->RaiseReports();
    pass->Settle();
    return pass;
}
}

WindowScreens TakeScreenPasses(const std::string& PackedBytes, const PreviewWindowSystem& System)
{
    WindowScreens screens;
    {
        const auto pass = StartPass(PackedBytes, System);
        for (auto& question : screens.Questions) {
            question.Picture = pass->Picture();
            question.RightAnswer = pass->RightAnswer();
            pass->Answer(question.RightAnswer);
        }
        screens.Results[0] = pass->Picture();
    }
    const std::array<int, 2> rightCounts { 5, 0 };
    for (size_t i = 0; i < rightCounts.size(); ++i) {
        const auto pass = StartPass(PackedBytes, System);
        pass->AnswerAll(rightCounts[i]);
        screens.Results[i + 1] = pass->Picture();
    }
    return screens;
}
