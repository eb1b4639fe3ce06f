// SPDX-License-Identifier: GPL-3.0-or-later
// Two small arrow buttons that focus their control first and repeat while held down.
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

// Two small arrow buttons, up above down, in the classic raised look.
// Pressing one with the left mouse button first gives the focus to
// focusControl (when that can take it; otherwise to the spin button itself)
// and then raises upClicked or downClicked; held down, the click repeats
// after 400 ms and then every 100 ms while the pointer stays on that button.
// With the focus, the Up and Down keys click too.
//   connect(ui.STimeCtrl, &SpinButton::upClicked, this, Handler(this, &TAlarmSet::STimeCtrlUpClick));
//   ui.STimeCtrl->setFocusControl(ui.STimeHour);
class SpinButton : public QWidget {
    Q_OBJECT

public:
    static constexpr int FirstRepeatMs = 400;
    static constexpr int RepeatMs = 100;

    explicit SpinButton(QWidget* parent = nullptr);

    QWidget* focusControl() const { return focusControl_; }
    void setFocusControl(QWidget* control) { focusControl_ = control; }

    QSize sizeHint() const override;

signals:
    void upClicked();
    void downClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class Part { None, Up, Down };

    Part partAt(const QPoint& pos) const;
    QRect partRect(Part part) const;
    void clickPart(Part part);
    void repeat();
    void release();

    QPointer<QWidget> focusControl_;
    QTimer repeatTimer_;
    Part pressed_ = Part::None;
    bool pointerOnPressed_ = false;
};

} // namespace platform
