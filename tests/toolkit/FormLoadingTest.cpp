// A form built from its stored description on a backend with no window system: the controls in
// order with their settings, the handlers bound by name, faults of the description reported, and
// pointer reports routed among the controls it made.
#include "Exception.h"
#include "FakeFormsBackend.h"
#include "TBitBtn.h"
#include "TForm.h"
#include "TImage.h"
#include "TLabel.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
FormDescription SampleDescription()
{
    return FormDescription {
        .Name = "Sample",
        .ClientWidth = 300,
        .ClientHeight = 200,
        .Caption = ProgramText("Sample"),
        .Font = { "Serif", -20, DEFAULT_CHARSET, clWindowText, 0 },
        .OnCreate = "SampleCreate",
        .OnMouseMove = "SampleMouseMove",
        .Controls = {
            LabelDescription { .Name = "Plain", .Bounds = { 10, 10, 100, 30 }, .Caption = ProgramText("a"),
                .AutoSize = false, .Font = {} },
            LabelDescription { .Name = "Own", .Bounds = { 10, 50, 100, 30 }, .Caption = ProgramText("bb"),
                .Color = clTeal, .ParentColor = false, .AutoSize = true, .ParentFont = false,
                .Font = { "Sans", -11, RUSSIAN_CHARSET, clWhite, fsBold } },
            BitBtnDescription { .Name = "Button", .Bounds = { 200, 150, 90, 30 },
                .Caption = ProgramText("go"), .Enabled = false, .OnClick = "ButtonClick", .Glyph = "ARROW",
                .Font = {} },
            ImageDescription { .Name = "Picture", .Bounds = { 0, 0, 300, 200 }, .Visible = false,
                .Picture = "FACE", .Hint = ProgramText("hint"), .ShowHint = true, .Transparent = true },
        },
    };
}

class SampleForm : public TForm {
public:
    explicit SampleForm(FormDescription Description)
        : m_Description(std::move(Description))
    {
    }
    const FormDescription& StoredDescription() const override { return m_Description; }

    std::vector<std::string> Bound;
    std::vector<std::string> Events;

protected:
    void BindComponent(const std::string& Name, TControl&) override { Bound.push_back(Name); }
    TNotifyEvent NotifyHandler(const std::string& Name) override
    {
        if (Name == "SampleCreate" || Name == "ButtonClick")
            return [this, Name](TObject*) { Events.push_back(Name); };
        return TForm::NotifyHandler(Name);
    }
    TMouseMoveEvent MouseMoveHandler(const std::string& Name) override
    {
        if (Name == "SampleMouseMove")
            return [this](TObject*, TShiftState, int, int) { Events.push_back("surface"); };
        return TForm::MouseMoveHandler(Name);
    }

private:
    FormDescription m_Description;
};

class FormLoading : public ::testing::Test {
protected:
    FormLoading() { m_Backend.Pictures = { { "ARROW", { 34, 25 } }, { "FACE", { 280, 190 } } }; }
    FakeFormsBackend m_Backend;
};

TEST_F(FormLoading, MakesTheControlsInOrderWithTheirSettings)
{
    SampleForm form(SampleDescription());
    form.LoadDescription(form.StoredDescription());
    EXPECT_EQ(form.Bound, (std::vector<std::string> { "Plain", "Own", "Button", "Picture" }));
    ASSERT_EQ(form.Controls().size(), 4u);
    const auto& plain = dynamic_cast<const TLabel&>(*form.Controls()[0]);
    const auto& own = dynamic_cast<const TLabel&>(*form.Controls()[1]);
    const auto& button = dynamic_cast<const TBitBtn&>(*form.Controls()[2]);
    const auto& picture = dynamic_cast<const TImage&>(*form.Controls()[3]);
    EXPECT_EQ(form.ClientWidth(), 300);
    EXPECT_EQ(plain.BoundsRect(), (TRect { 10, 10, 100, 30 }));
    // A label that follows its parent takes the form's font and colour.
    EXPECT_EQ(plain.Font().Name(), "Serif");
    EXPECT_EQ(plain.Color(), clBtnFace);
    EXPECT_TRUE(plain.ParentFont());
    EXPECT_EQ(own.Font().Name(), "Sans");
    EXPECT_EQ(own.Font().Charset(), RUSSIAN_CHARSET);
    EXPECT_EQ(own.Color(), clTeal);
    EXPECT_FALSE(own.ParentFont());
    // AutoSize fits the box to "bb" in the fake measurer: 2 x 10 by one 20-pixel line.
    EXPECT_EQ(own.BoundsRect(), (TRect { 10, 50, 20, 20 }));
    EXPECT_FALSE(button.Enabled());
    EXPECT_EQ(button.Glyph().Width(), 34);
    EXPECT_FALSE(picture.Visible());
    EXPECT_EQ(picture.Picture().Height(), 190);
    EXPECT_EQ(picture.Hint().Bytes(), "hint");
}

TEST_F(FormLoading, BindsTheNamedHandlers)
{
    SampleForm form(SampleDescription());
    form.LoadDescription(form.StoredDescription());
    form.DoCreate();
    dynamic_cast<TBitBtn&>(*form.Controls()[2]).Click();
    form.PointerInput({ TPointerKind::Move, TMouseButton::mbLeft, 250, 100, 0 });
    EXPECT_EQ(form.Events, (std::vector<std::string> { "SampleCreate", "ButtonClick", "surface" }));
}

TEST_F(FormLoading, AnUnknownHandlerIsAFaultOfTheDescription)
{
    FormDescription description = SampleDescription();
    description.OnCreate = "Missing";
    SampleForm form(description);
    try {
        form.LoadDescription(description);
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Method Missing not found");
    }
}

TEST_F(FormLoading, AMissingPictureIsReportedWhileTheFormLoads)
{
    m_Backend.Pictures.erase("FACE");
    SampleForm form(SampleDescription());
    try {
        form.LoadDescription(form.StoredDescription());
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Resource FACE not found");
    }
}

TEST_F(FormLoading, LabelsTakeMovesAndClicksTheHiddenPictureDoesNot)
{
    SampleForm form(SampleDescription());
    form.LoadDescription(form.StoredDescription());
    auto& plain = dynamic_cast<TLabel&>(*form.Controls()[0]);
    std::vector<std::string> seen;
    plain.OnMouseMove = [&](TObject*, TShiftState, int X, int Y) {
        seen.push_back("move " + std::to_string(X) + "," + std::to_string(Y));
    };
    plain.OnClick = [&](TObject*) { seen.push_back("click"); };
    const auto report = [&](TPointerKind Kind, int X, int Y) {
        form.PointerInput({ Kind, TMouseButton::mbLeft, X, Y, 0 });
    };
    report(TPointerKind::Move, 15, 20);
    report(TPointerKind::Press, 15, 20);
    report(TPointerKind::Move, 250, 100); // the press keeps the drag
    report(TPointerKind::Release, 20, 20);
    report(TPointerKind::Press, 20, 20);
    report(TPointerKind::Release, 250, 100); // a release outside clicks nothing
    EXPECT_EQ(seen, (std::vector<std::string> { "move 5,10", "move 240,90", "click" }));
    EXPECT_EQ(form.ControlAt(150, 100), nullptr);
}

TEST_F(FormLoading, TheTopmostVisibleEnabledWindowlessControlIsHit)
{
    SampleForm form(SampleDescription());
    form.LoadDescription(form.StoredDescription());
    TControl* plain = form.Controls()[0];
    TControl* picture = form.Controls()[3];
    EXPECT_EQ(form.ControlAt(15, 15), plain);
    picture->SetVisible(true);
    EXPECT_EQ(form.ControlAt(15, 15), picture);
    picture->SetEnabled(false);
    EXPECT_EQ(form.ControlAt(15, 15), plain);
    // The button is a window of its own, which the window system routes to.
    EXPECT_EQ(form.ControlAt(210, 160), nullptr);
}

TEST_F(FormLoading, PictureHintShowsAfterTheRestAndGoesWhenThePointerLeaves)
{
    SampleForm form(SampleDescription());
    form.LoadDescription(form.StoredDescription());
    form.Show();
    auto* peer = m_Backend.Peers[0];
    form.Controls()[3]->SetVisible(true);
    form.PointerInput({ TPointerKind::Move, TMouseButton::mbLeft, 150, 120, 0 });
    m_Backend.Advance(499);
    EXPECT_EQ(peer->Hint, "");
    m_Backend.Advance(1);
    EXPECT_EQ(peer->Hint, "hint");
    form.PointerInput({ TPointerKind::Leave });
    EXPECT_EQ(peer->Hint, "");
}

TEST_F(FormLoading, PictureShownUnderTheRestingPointerStartsItsHint)
{
    SampleForm form(SampleDescription());
    form.LoadDescription(form.StoredDescription());
    form.Show();
    auto* peer = m_Backend.Peers[0];
    peer->PointerInside = true;
    peer->PointerX = 150;
    peer->PointerY = 120;
    form.Controls()[3]->SetVisible(true);
    m_Backend.Advance(500);
    EXPECT_EQ(peer->Hint, "hint");
    m_Backend.Advance(2500);
    EXPECT_EQ(peer->Hint, "");
}

TEST_F(FormLoading, ADestroyedLabelLeavesTheFormAtOnce)
{
    SampleForm form(SampleDescription());
    form.LoadDescription(form.StoredDescription());
    TControl* plain = form.Controls()[0];
    form.PointerInput({ TPointerKind::Press, TMouseButton::mbLeft, 15, 15, 0 });
    delete plain;
    EXPECT_EQ(form.Controls().size(), 3u);
    EXPECT_EQ(form.ControlAt(15, 15), nullptr);
    form.PointerInput({ TPointerKind::Move, TMouseButton::mbLeft, 15, 15, 0 });
    EXPECT_EQ(form.Events, (std::vector<std::string> { "surface" }));
}
}
