#pragma once

class QWidget;

// The windows the speed buttons and the timer menu open. Until each has its
// own window these show a small stand-in, modal like the real one where the
// real one is modal.
void ShowOptionsDialog(QWidget* owner);
void ShowCountUpTimer();
void ShowCountDownTimer();
