// Which encoding each of the toolkit's text seams takes, held by the compiler: the program's
// 8-bit text for what the window draws itself, UTF-8 for the native controls and the dialogs,
// either for a form's caption. Handing a seam the other kind does not compile.
#include "FormsBackend.h"
#include "TApplication.h"
#include "TBitBtn.h"
#include "TButton.h"
#include "TImage.h"
#include "TLabel.h"
#include "TRadioButton.h"

#include <string>
#include <type_traits>

namespace {
template <typename Control, typename Text>
concept TakesCaption = requires(Control& Target, const Text& Caption)
{
    Target.SetCaption(Caption);
};

template <typename Text>
concept TakesHint = requires(TImage& Image, const Text& Hint)
{
    Image.SetHint(Hint);
};

template <typename Text>
concept ShownInAnErrorBox = requires(IFormsBackend& Backend, const Text& Message)
{
    Backend.ShowErrorBox(std::string(), Message);
};

static_assert(TakesCaption<TLabel, ProgramText> && !TakesCaption<TLabel, std::string>);
static_assert(TakesCaption<TBitBtn, ProgramText> && !TakesCaption<TBitBtn, std::string>);
static_assert(TakesCaption<TButton, std::string> && !TakesCaption<TButton, ProgramText>);
static_assert(TakesCaption<TRadioButton, std::string> && !TakesCaption<TRadioButton, ProgramText>);
static_assert(TakesCaption<TForm, ProgramText> && TakesCaption<TForm, std::string>);
static_assert(TakesHint<ProgramText> && !TakesHint<std::string>);
static_assert(ShownInAnErrorBox<ProgramText> && !ShownInAnErrorBox<std::string>);
static_assert(std::is_invocable_v<decltype(TApplication::ErrorReport), std::string, ProgramText>);
static_assert(!std::is_invocable_v<decltype(TApplication::ErrorReport), std::string, std::string>);
static_assert(!std::is_invocable_v<decltype(TApplication::ErrorReport), ProgramText, ProgramText>);
}
