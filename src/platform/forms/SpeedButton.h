// SPDX-License-Identifier: GPL-3.0-or-later
// A speed button: plain, or one of a group of which one at a time stays down.
#pragma once

#include <QToolButton>

namespace platform {

// A speed button. With groupIndex 0 it is a plain button. With a groupIndex
// above 0 it has two states, up and down (isChecked): a click puts it down
// and every other button of the same group and parent up; a click on a down
// button puts it up only when allowAllUp. setChecked from code does the same
// to the group without a click. Its two glyphs, one per state, are the
// icon's Off (up) and On (down) pixmaps: in a .ui file <normaloff> and
// <normalon> of the iconset, in code setGlyphs. The hint (setToolTip) can
// change at any time and is its accessible name.
// A click, Space, Enter and a screen reader's "Press" or "Toggle" are one
// and the same click: the state changes as a click changes it and clicked
// follows, so a handler on clicked sees every way of pressing.
//   connect(ui.RunPauseBtn, &SpeedButton::clicked, this, Handler(this, &TTimerUp::RunPauseBtnClick));
class SpeedButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(int groupIndex READ groupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool allowAllUp READ allowAllUp WRITE setAllowAllUp)

public:
    explicit SpeedButton(QWidget* parent = nullptr);

    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int index);
    bool allowAllUp() const { return allowAllUp_; }
    void setAllowAllUp(bool allow);

    void setGlyphs(const QPixmap& up, const QPixmap& down);

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void releaseOthers(bool checked);

    int groupIndex_ = 0;
    bool allowAllUp_ = false;
};

// Lets the keyboard reach the speed buttons of window: each takes the focus
// by Tab (a click leaves the focus where it was) and they follow the
// window's other controls in the Tab order, left to right. Windows call it
// after setupUi.
void AddSpeedButtonsToTabOrder(QWidget& window);

} // namespace platform
