// SPDX-License-Identifier: GPL-3.0-or-later
// Draws Horavox's pictures: the six speed-button pictures, the timers' and the
// alarm editor's button pictures, the program icon and the splash picture,
// as PNG files at one and two times their size.
// Built and run by scripts/make-pictures; the PNGs are committed, so a build
// needs neither this program nor any drawing tool.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// Paints each picture with vector drawing functions and writes the results as PNG files. Each
// function works in fixed units of its own (20 x 20 for a button, 32 x 32 for the icon, 122 x 171
// for the splash), and Save scales the painter, so one function serves several sizes. The
// painter's pen and brush carry over from one shape to the next, and later shapes cover earlier
// ones, so the order of the calls matters. main either writes the theme icons or the picture set,
// and Preview then reads the written files back.
const QColor Ink("#2b2631");
const QColor Face("#fffdf6");
const QColor Purple("#6a1b8a");
const QColor PurpleLight("#9b4fc0");
const QColor Brass("#d9a52b");
const QColor BrassDark("#8a6212");
const QColor Red("#d0312d");

using Drawing = std::function<void(QPainter&)>;

// Takes angles as on a clock: 0 is twelve o'clock and they grow clockwise. Cosine and sine start
// at three o'clock, hence the 90 taken off; clockwise follows from y growing downwards. For 90 the
// angle becomes 0 and the point lies at centre.x + radius, three o'clock.
QPointF OnCircle(QPointF centre, double radius, double clockDegrees)
{
    const double a = qDegreesToRadians(clockDegrees - 90.0);
    return {centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a)};
}

// The round cap reaches half the width beyond the given length. The pen stays set afterwards, so
// callers choose a new one before the next shape.
void Hand(QPainter& p, QPointF centre, double length, double clockDegrees, double width, const QColor& colour)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, OnCircle(centre, length, clockDegrees));
}

// A round disc shaded from light at its upper left to dark.
void Disc(QPainter& p, QPointF c, double r, const QColor& light, const QColor& dark, const QColor& outline)
{
    // The light's centre lies about 0.49 r from the middle, so the far edge at the lower right is
    // about 1.49 r away from it. With a radius of 1.45 r the shade becomes fully dark just before
    // that edge.
    QRadialGradient shade(c - QPointF(r * 0.35, r * 0.35), r * 1.45);
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    p.setPen(QPen(outline, 0.9));
    p.setBrush(shade);
    p.drawEllipse(c, r, r);
}

// A clock face showing 10:10, the time clocks are shown at.
void ClockFace(QPainter& p, QPointF c, double r, bool ticks, bool seconds)
{
    // The measures are fractions of r, so the same face works from the small alarm clock (5.4) to
    // the splash picture (39).
    p.setPen(Qt::NoPen);
    QRadialGradient shade(c - QPointF(r * 0.3, r * 0.3), r * 1.6);
    shade.setColorAt(0, Face);
    shade.setColorAt(1, QColor("#e9e2d2"));
    p.setBrush(shade);
    p.drawEllipse(c, r, r);
    if (ticks) {
        for (int i = 0; i < 12; ++i) {
            // Every third mark, at 12, 3, 6 and 9, is thicker and starts nearer the centre.
            const bool major = i % 3 == 0;
            p.setPen(QPen(Ink, r * (major ? 0.09 : 0.05), Qt::SolidLine, Qt::FlatCap));
            p.drawLine(OnCircle(c, r * (major ? 0.72 : 0.80), i * 30), OnCircle(c, r * 0.92, i * 30));
        }
    }
    // Ten past ten: the hour hand stands at 10 * 30 + 10 * 0.5 = 305 degrees, the minute hand at
    // 10 * 6 = 60.
    Hand(p, c, r * 0.50, 305, r * 0.13, Ink);
    Hand(p, c, r * 0.74, 60, r * 0.09, Ink);
    if (seconds)
        Hand(p, c, r * 0.80, 200, r * 0.04, Red);
    p.setPen(Qt::NoPen);
    // The hub takes the colour of the topmost hand, so it looks like part of it.
    p.setBrush(seconds ? Red : Ink);
    p.drawEllipse(c, r * 0.09, r * 0.09);
}

void Preferences(QPainter& p)
{
    const QPointF c(10, 10);
    QPainterPath gear;
    gear.addEllipse(c, 7.0, 7.0);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        // The tooth is built pointing up from the origin and reaches from 5.6 to 9.6 units out, so
        // it overlaps the body of radius 7 and leaves no gap.
        tooth.addRoundedRect(QRectF(-1.7, -9.6, 3.4, 4.0), 0.6, 0.6);
        QTransform t;
        t.translate(c.x(), c.y());
        // The rotation is applied to the tooth before the shift to the centre. The extra 22.5
        // degrees put a gap, not a tooth, at the top.
        t.rotate(i * 45.0 + 22.5);
        // Uniting the shapes gives one outline; drawn separately, the pen would also trace the
        // seams between teeth and body.
        gear = gear.united(t.map(tooth));
    }
    QLinearGradient steel(0, 0, 20, 20);
    steel.setColorAt(0, QColor("#8ba7c7"));
    steel.setColorAt(1, QColor("#3f5f86"));
    p.setPen(QPen(QColor("#2a3f5a"), 1.0));
    p.setBrush(steel);
    p.drawPath(gear);
    p.setPen(QPen(QColor("#2a3f5a"), 0.8));
    p.setBrush(Face);
    p.drawEllipse(c, 4.2, 4.2);
    Hand(p, c, 2.1, 305, 1.1, Ink);
    Hand(p, c, 3.1, 60, 0.9, Ink);
}

void Alarms(QPainter& p)
{
    const QPointF c(10, 11.2);
    // Legs and the bells behind the body.
    p.setPen(QPen(Ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The legs and bells come before the body, which covers their inner ends.
    p.drawLine(QPointF(5.6, 16.2), QPointF(3.9, 18.6));
    p.drawLine(QPointF(14.4, 16.2), QPointF(16.1, 18.6));
    QLinearGradient gold(0, 0, 0, 8);
    gold.setColorAt(0, QColor("#ffe08a"));
    gold.setColorAt(1, Brass);
    p.setPen(QPen(BrassDark, 0.8));
    p.setBrush(gold);
    // Qt counts these angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // left bell spans 35 to 215 degrees, so its dome faces the upper left; the right one spans -35
    // to 145 and mirrors it.
    p.drawChord(QRectF(0.8, 0.9, 7.4, 7.4), 35 * 16, 180 * 16);
    p.drawChord(QRectF(11.8, 0.9, 7.4, 7.4), -35 * 16, 180 * 16);
    p.setPen(QPen(Ink, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 3.2), QPointF(10, 1.6));
    p.drawLine(QPointF(8.4, 1.4), QPointF(11.6, 1.4));
    // Body.
    Disc(p, c, 7.4, QColor("#f0625d"), QColor("#a61e1a"), QColor("#6e1210"));
    // The face is 2 units smaller in radius than the body, which leaves a red ring around it.
    ClockFace(p, c, 5.4, false, false);
}

void Timers(QPainter& p)
{
    const QPointF c(10, 11.4);
    // Crown and the side button.
    p.setPen(QPen(QColor("#34495e"), 0.8));
    p.setBrush(QColor("#a9b8c8"));
    p.drawRoundedRect(QRectF(8.3, 0.7, 3.4, 2.2), 0.6, 0.6);
    // The stem ends at y = 4.0 while the case begins at 11.4 - 7.9 = 3.5, so the case drawn later
    // hides the joint.
    p.drawRect(QRectF(9.2, 2.6, 1.6, 1.4));
    // The turn by 45 degrees is meant for the side button alone; without the restore, everything
    // after it would be drawn moved and tilted.
    p.save();
    p.translate(c);
    p.rotate(45);
    p.drawRoundedRect(QRectF(-1.2, -9.9, 2.4, 2.4), 0.5, 0.5);
    p.restore();
    // Case.
    QLinearGradient steel(0, 3, 0, 20);
    steel.setColorAt(0, QColor("#5d8fc4"));
    steel.setColorAt(1, QColor("#21476f"));
    p.setPen(QPen(QColor("#1a3452"), 0.9));
    p.setBrush(steel);
    p.drawEllipse(c, 7.9, 7.9);
    p.setPen(Qt::NoPen);
    p.setBrush(Face);
    p.drawEllipse(c, 6.1, 6.1);
    // The time gone by, and the hand.
    p.setBrush(QColor(70, 140, 210, 110));
    // Starts at twelve o'clock (90 in Qt's angles) and runs clockwise because the span is
    // negative. Its 130 degrees must match the angle of the red hand below, which marks the
    // sector's end.
    p.drawPie(QRectF(c.x() - 5.4, c.y() - 5.4, 10.8, 10.8), 90 * 16, -130 * 16);
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(Ink, 0.9, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(OnCircle(c, 4.4, i * 90), OnCircle(c, 5.9, i * 90));
    }
    Hand(p, c, 5.0, 130, 1.2, Red);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawEllipse(c, 1.0, 1.0);
}

void About(QPainter& p)
{
    Disc(p, {10, 10}, 8.8, QColor("#6fa8e8"), QColor("#1f5aa6"), QColor("#163f75"));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The dot, the stem and the two serifs are filled without a pen, so the overlapping parts
    // merge into one letter "i".
    p.drawEllipse(QPointF(10, 5.6), 1.55, 1.55);
    p.drawRoundedRect(QRectF(8.5, 8.2, 3.0, 7.6), 0.8, 0.8);
    p.drawRect(QRectF(7.4, 8.2, 2.0, 1.4));
    p.drawRect(QRectF(7.4, 14.4, 5.2, 1.4));
}

void Help(QPainter& p)
{
    Disc(p, {10, 10}, 8.8, PurpleLight, Purple, QColor("#4a1361"));
    // If this font is not installed, Qt takes another one and the picture's glyph changes with it.
    QFont font("DejaVu Sans");
    font.setBold(true);
    // The size is in the painter's units and grows with its scale: 14 becomes 28 pixels in the
    // double-size picture.
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0.6, 20, 20), Qt::AlignCenter, "?");
}

void Exit(QPainter& p)
{
    // The door frame, the open door, and the way out.
    p.setPen(QPen(QColor("#4a3a2a"), 1.0));
    p.setBrush(QColor("#3a3340"));
    p.drawRect(QRectF(2.5, 1.5, 9, 17));
    QPolygonF door;
    // The door shares its left edge with the frame and is only 6 of its 9 units wide, so a dark
    // opening shows from x = 8.5 to 11.5.
    door << QPointF(2.5, 1.5) << QPointF(8.5, 3.5) << QPointF(8.5, 19.5) << QPointF(2.5, 18.5);
    QLinearGradient wood(2, 0, 9, 0);
    wood.setColorAt(0, QColor("#c98a4b"));
    wood.setColorAt(1, QColor("#8a5224"));
    p.setPen(QPen(QColor("#5a3414"), 0.9));
    p.setBrush(wood);
    p.drawPolygon(door);
    p.setPen(Qt::NoPen);
    p.setBrush(Brass);
    p.drawEllipse(QPointF(7.2, 11), 0.9, 0.9);
    QPolygonF arrow;
    // The arrow's tail starts at x = 10.5, inside the opening, so it seems to come out through the
    // door.
    arrow << QPointF(10.5, 8.6) << QPointF(14.2, 8.6) << QPointF(14.2, 5.6) << QPointF(19.4, 10.5)
          << QPointF(14.2, 15.4) << QPointF(14.2, 12.4) << QPointF(10.5, 12.4);
    p.setPen(QPen(QColor("#8c1512"), 0.8));
    p.setBrush(Red);
    p.drawPolygon(arrow);
}

// The timers' buttons: start and pause, money and time, finished; and the
// sound-file button of the count-down and the alarm editor.
void TimerStart(QPainter& p)
{
    QPolygonF play;
    play << QPointF(5.5, 3) << QPointF(17, 10) << QPointF(5.5, 17);
    QLinearGradient green(0, 3, 0, 17);
    green.setColorAt(0, QColor("#7ed67a"));
    green.setColorAt(1, QColor("#2e8b2a"));
    // The round join keeps the sharp corners of the triangle from growing long points.
    p.setPen(QPen(QColor("#1d5c1a"), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(green);
    p.drawPolygon(play);
}

void TimerPause(QPainter& p)
{
    QLinearGradient amber(0, 3, 0, 17);
    amber.setColorAt(0, QColor("#ffe08a"));
    amber.setColorAt(1, Brass);
    p.setPen(QPen(BrassDark, 0.9));
    p.setBrush(amber);
    // The two bars, 4.5 to 8.5 and 11.5 to 15.5, lie evenly about the middle at x = 10.
    p.drawRoundedRect(QRectF(4.5, 3.5, 4, 13), 1, 1);
    p.drawRoundedRect(QRectF(11.5, 3.5, 4, 13), 1, 1);
}

void TimerMoney(QPainter& p)
{
    Disc(p, {10, 10}, 8.4, QColor("#ffe9a8"), Brass, BrassDark);
    p.setPen(QPen(QColor("#b08a3a"), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 10), 6.6, 6.6);
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(QColor("#5a3e08"));
    p.drawText(QRectF(0, 0.4, 20, 20), Qt::AlignCenter, "$");
}

void TimerTime(QPainter& p)
{
    Disc(p, {10, 10}, 8.8, QColor("#5d8fc4"), QColor("#21476f"), QColor("#1a3452"));
    ClockFace(p, {10, 10}, 6.8, true, false);
}

void TimerFinished(QPainter& p)
{
    // A chequered flag on its pole.
    p.setPen(QPen(QColor("#4a3a2a"), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 2.5), QPointF(4, 18.5));
    const QRectF flag(4.7, 3, 12.6, 8.4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(flag);
    p.setBrush(Ink);
    // Each field is 12.6 / 4 = 3.15 wide and 8.4 / 3 = 2.8 high.
    const double w = flag.width() / 4, h = flag.height() / 3;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Only the dark fields are painted, those whose row and column add up to an even
            // number; the white ones are the ground drawn before.
            if ((row + col) % 2 == 0)
                p.drawRect(QRectF(flag.left() + col * w, flag.top() + row * h, w, h));
        }
    }
    // The border comes last so that the fields do not cover its inner half.
    p.setPen(QPen(Ink, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(flag);
}

void SoundFile(QPainter& p)
{
    // A loudspeaker and its waves.
    QPolygonF speaker;
    speaker << QPointF(2.5, 7.5) << QPointF(6, 7.5) << QPointF(10.5, 3.5) << QPointF(10.5, 16.5) << QPointF(6, 12.5)
            << QPointF(2.5, 12.5);
    QLinearGradient steel(0, 3, 0, 17);
    steel.setColorAt(0, QColor("#8ba7c7"));
    steel.setColorAt(1, QColor("#3f5f86"));
    p.setPen(QPen(QColor("#2a3f5a"), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(steel);
    p.drawPolygon(speaker);
    p.setBrush(Qt::NoBrush);
    const QPointF c(10.5, 10);
    // Both arcs are centred on the speaker's mouth and reach 45 degrees above and below the
    // horizontal; the inner one is the darker.
    for (const double r : {3.6, 6.6}) {
        p.setPen(QPen(r < 5 ? Purple : PurpleLight, 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
}

// The program icon: a clock that speaks, in a 32 x 32 square.
void Icon(QPainter& p)
{
    const QPointF c(12.5, 16);
    const auto wave = [&](double radius, double degrees, const QColor& colour) {
        p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
        // The start is minus half the angle in sixteenths of a degree, the span the whole angle.
        // For 70 that gives -560 and 1120, an arc from 35 degrees below to 35 above the
        // horizontal.
        p.drawArc(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), int(-degrees * 8), int(degrees * 16));
    };
    p.setBrush(Qt::NoBrush);
    wave(14.8, 70, Purple);
    // With half the pen's width the outer wave reaches 12.5 + 17.8 + 1 = 31.3, just inside the 32
    // units.
    wave(17.8, 56, PurpleLight);
    Disc(p, c, 11.9, PurpleLight, QColor("#4a0f63"), QColor("#3a0b4e"));
    ClockFace(p, c, 9.7, true, true);
}

// The splash picture: a wooden mantel clock with a speaker grille.
void Splash(QPainter& p)
{
    QPainterPath caseOutline;
    caseOutline.moveTo(10, 150);
    caseOutline.lineTo(10, 58);
    // The arc begins at its box's left end, (10, 58), exactly where the line before it stopped,
    // and runs clockwise over the top to (112, 58). If the box moves, the side lines must move
    // with it, or Qt joins them with an extra line.
    caseOutline.arcTo(QRectF(10, 6, 102, 104), 180, -180);
    caseOutline.lineTo(112, 150);
    caseOutline.closeSubpath();
    QLinearGradient wood(10, 0, 112, 0);
    wood.setColorAt(0, QColor("#6b3416"));
    wood.setColorAt(0.35, QColor("#b86a32"));
    wood.setColorAt(0.6, QColor("#a65a27"));
    wood.setColorAt(1, QColor("#5a2a10"));
    p.setPen(QPen(QColor("#3d1c09"), 1.2));
    p.setBrush(wood);
    p.drawPath(caseOutline);
    // The plinth and the feet.
    QLinearGradient plinth(0, 148, 0, 164);
    plinth.setColorAt(0, QColor("#8a4620"));
    plinth.setColorAt(1, QColor("#4a220c"));
    p.setBrush(plinth);
    // Case, plinth, feet, face and grille are all centred on x = 61, half the picture's width of
    // 122; a change on one side needs its counterpart on the other.
    p.drawRoundedRect(QRectF(3.5, 148.5, 115, 13), 3, 3);
    p.setBrush(QColor("#3d1c09"));
    p.drawRoundedRect(QRectF(10.5, 161.5, 16, 7), 2, 2);
    p.drawRoundedRect(QRectF(95.5, 161.5, 16, 7), 2, 2);
    // The face with its brass bezel.
    const QPointF c(61, 58);
    QLinearGradient brass(20, 18, 100, 100);
    brass.setColorAt(0, QColor("#ffe9a8"));
    brass.setColorAt(0.5, Brass);
    brass.setColorAt(1, BrassDark);
    p.setPen(QPen(BrassDark, 1.0));
    p.setBrush(brass);
    p.drawEllipse(c, 44, 44);
    p.setPen(QPen(QColor("#b08a3a"), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 39.5, 39.5);
    ClockFace(p, c, 39, true, true);
    QFont font("DejaVu Serif");
    font.setPixelSize(9);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Ink);
    const char* numerals[] = {"12", "3", "6", "9"};
    for (int i = 0; i < 4; ++i) {
        // The numerals follow in steps of 90 degrees from twelve o'clock, so their order in the
        // array matters. At 22.5 from the centre they stay inside the marks, which begin at 39 *
        // 0.72, about 28.
        const QPointF at = OnCircle(c, 22.5, i * 90);
        p.drawText(QRectF(at.x() - 10, at.y() - 7, 20, 14), Qt::AlignCenter, numerals[i]);
    }
    // Redraw the hands over the numerals.
    Hand(p, c, 39 * 0.50, 305, 39 * 0.13, Ink);
    Hand(p, c, 39 * 0.74, 60, 39 * 0.09, Ink);
    Hand(p, c, 39 * 0.80, 200, 39 * 0.04, Red);
    p.setPen(Qt::NoPen);
    p.setBrush(Brass);
    p.drawEllipse(c, 3.2, 3.2);
    // The speaker grille: the clock's voice.
    QLinearGradient cloth(0, 112, 0, 140);
    cloth.setColorAt(0, QColor("#4c1a63"));
    cloth.setColorAt(1, QColor("#2a0d38"));
    p.setPen(QPen(BrassDark, 1.0));
    p.setBrush(cloth);
    p.drawRoundedRect(QRectF(30.5, 111.5, 61, 29), 6, 6);
    p.setPen(QPen(QColor(255, 230, 160, 170), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const double y = 117.5 + i * 4.5;
        p.drawLine(QPointF(37, y), QPointF(85, y));
    }
}

bool Save(const QString& folder, const QString& name, QSize size, double scale, const Drawing& draw)
{
    // The pixel size follows from units times scale: the splash at 2 gives 244 x 342, the icon at
    // 0.75 gives 24 x 24.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.scale(scale, scale);
        draw(p);
    }
    const QString path = QDir(folder).filePath(name);
    if (!image.save(path)) {
        std::fprintf(stderr, "make-pictures: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// A sheet of every picture, enlarged without smoothing, to look at.
void Preview(const QString& folder, const QString& path)
{
    const QStringList names {"preferences", "alarms", "timers", "about", "help", "exit"};
    const QStringList timerNames {
        "timer-start", "timer-pause", "timer-money", "timer-time", "timer-finished", "soundfile"};
    // Six columns of 180 plus a left margin of 20; the last picture runs from x = 920 to 1080 of
    // 1100.
    QImage sheet(6 * 180 + 20, 700, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor("#e8e8e8"));
    QPainter p(&sheet);
    for (int i = 0; i < names.size(); ++i) {
        const QImage one(QDir(folder).filePath(names[i] + ".png"));
        const QImage two(QDir(folder).filePath(names[i] + "@2x.png"));
        // A 20-pixel picture is blown up eight times and its double-size version twice; the two
        // drawn at a point below keep their real size.
        p.drawImage(QRect(20 + i * 180, 20, 160, 160), one);
        p.drawImage(QRect(20 + i * 180, 200, 80, 80), two);
        p.drawImage(QPoint(120 + i * 180, 220), one);
        p.drawImage(QPoint(150 + i * 180, 220), two);
    }
    p.drawImage(QRect(20, 300, 96, 96), QImage(QDir(folder).filePath("horavox.png")));
    p.drawImage(QPoint(130, 300), QImage(QDir(folder).filePath("horavox-128.png")));
    p.drawImage(QPoint(280, 240), QImage(QDir(folder).filePath("splash.png")));
    for (int i = 0; i < timerNames.size(); ++i) {
        const QImage one(QDir(folder).filePath(timerNames[i] + ".png"));
        p.drawImage(QRect(20 + i * 180, 430, 160, 160), one);
        p.drawImage(QRect(20 + i * 180, 610, 80, 80), QImage(QDir(folder).filePath(timerNames[i] + "@2x.png")));
        p.drawImage(QPoint(120 + i * 180, 630), one);
    }
    p.end();
    sheet.save(path);
}

// The program icon in the sizes of the hicolor theme, drawn at each size
// rather than scaled, so the small ones stay sharp.
bool SaveThemeIcons(const QString& folder)
{
    bool ok = true;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        // The second placeholder appears twice and one arg call fills both, so size 16 gives
        // FOLDER/16x16/apps.
        const QString sizeFolder = QString("%1/%2x%2/apps").arg(folder).arg(size);
        // &= evaluates its right side even after a failure, so one bad size does not keep the
        // others from being written.
        ok &= QDir().mkpath(sizeFolder);
        // Dividing by 32.0 keeps the fraction; whole-number division would turn 16 / 32 into 0.
        ok &= Save(sizeFolder, "org.horavox.Horavox.png", {32, 32}, size / 32.0, Icon);
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    // Text is drawn in some of the pictures, and Qt's fonts need a GUI application object.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Tested before the ordinary form, which would take "--icons" for the folder's name.
    if (args.size() == 3 && args[1] == "--icons")
        return SaveThemeIcons(args[2]) ? 0 : 1;
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: make-pictures FOLDER [PREVIEW.png] | --icons FOLDER\n");
        // Wrong usage exits with 2, a picture that could not be written with 1.
        return 2;
    }
    const QString folder = args[1];
    struct Picture {
        const char* name;
        QSize size;
        Drawing draw;
    };
    // Each size must be the one its function draws in; a smaller one would cut the picture off.
    const Picture buttons[] = {
        {"preferences", {20, 20}, Preferences},
        {"alarms", {20, 20}, Alarms},
        {"timers", {20, 20}, Timers},
        {"about", {20, 20}, About},
        {"help", {20, 20}, Help},
        {"exit", {20, 20}, Exit},
        {"timer-start", {20, 20}, TimerStart},
        {"timer-pause", {20, 20}, TimerPause},
        {"timer-money", {20, 20}, TimerMoney},
        {"timer-time", {20, 20}, TimerTime},
        {"timer-finished", {20, 20}, TimerFinished},
        {"soundfile", {20, 20}, SoundFile},
        {"splash", {122, 171}, Splash},
    };
    bool ok = true;
    for (const Picture& picture : buttons) {
        ok &= Save(folder, QString(picture.name) + ".png", picture.size, 1, picture.draw);
        // Qt looks for the "@2x" name by itself on high-density screens.
        ok &= Save(folder, QString(picture.name) + "@2x.png", picture.size, 2, picture.draw);
    }
    ok &= Save(folder, "horavox.png", {32, 32}, 1, Icon);
    ok &= Save(folder, "horavox-128.png", {32, 32}, 4, Icon);
    // The sheet is made from the files just written, so it is skipped if one of them failed.
    if (ok && args.size() > 2)
        Preview(folder, args[2]);
    return ok ? 0 : 1;
}
