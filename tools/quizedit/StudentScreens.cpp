#include "StudentScreens.h"

#include "HostedStudentWindow.h"
#include "ScreenPasses.h"

#include <memory>

namespace {
// The window drives itself in its handlers; nothing waits in a queue for it.
class HostedPass : public ScreenPass {
public:
    explicit HostedPass(const std::string& PackedBytes)
        : m_Hosted(PackedBytes)
    {
    }
    TForm1& Window() override { return m_Hosted.Window(); }
    void Settle() override { }
    ProgramText FirstReport() const override { return m_Hosted.FirstReport(); }

private:
    HostedStudentWindow m_Hosted;
};
}

WindowScreens TakeStudentScreens(const std::string& PackedBytes)
{
    return TakeScreenPasses([&PackedBytes] { return std::make_unique<HostedPass>(PackedBytes); });
}
