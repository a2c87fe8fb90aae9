#pragma once

#include "FormsBackend.h"
#include "Peers.h"

#include <functional>
#include <string>
#include <vector>

// The fake backend's native controls: each counts what the control told it to show, so that a
// test sees the program's changes reach the peer once and the user's never come back down.
template <class Interface> class FakeNativeOf : public Interface {
public:
    void Invalidate() override { ++Invalidated; }
    void BoundsChanged(const TRect&) override { }
    void VisibleChanged() override { }
    void EnabledChanged() override { }
    void TakeFocus() override { ++FocusTaken; }

    int Invalidated = 0;
    int FocusTaken = 0;
};

class FakeEditPeer final : public FakeNativeOf<IEditPeer> {
public:
    void TextChanged() override { ++TextsShown; }
    void Select(int Start, int Length) override { Selections.push_back({ Start, Length }); }
    int TextsShown = 0;
    std::vector<std::pair<int, int>> Selections;
};

class FakeCaptionPeer final : public FakeNativeOf<ICaptionPeer> {
public:
    void CaptionChanged() override { ++CaptionsShown; }
    int CaptionsShown = 0;
};

class FakeCheckPeer final : public FakeNativeOf<ICheckPeer> {
public:
    void CaptionChanged() override { ++CaptionsShown; }
    void CheckedChanged() override { ++ChecksShown; }
    int CaptionsShown = 0;
    int ChecksShown = 0;
};

class FakeListPeer final : public FakeNativeOf<IListPeer> {
public:
    void ItemsChanged() override { ++ItemsShown; }
    void ItemIndexChanged() override { ++IndexesShown; }
    int ItemsShown = 0;
    int IndexesShown = 0;
};

class FakeListViewPeer final : public FakeNativeOf<IListViewPeer> {
public:
    void ColumnsChanged() override { ++ColumnsShown; }
    void RowsChanged() override { ++RowsShown; }
    void ItemIndexChanged() override { ++IndexesShown; }
    int ColumnsShown = 0;
    int RowsShown = 0;
    int IndexesShown = 0;
};

class FakeMenuPeer final : public IMenuPeer {
public:
    void ItemsChanged() override { ++ItemsShown; }
    int ItemsShown = 0;
};

// A question box or a file dialog waiting for the test's answer.
struct FakeQuestion {
    std::string Title;
    std::string Message;
    std::function<void(TQuestionAnswer)> Answered;
};
struct FakeFileDialog {
    TFileDialog Dialog;
    std::function<void(const std::string&)> Chosen;
};
