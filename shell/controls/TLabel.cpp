// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/controls/TLabel.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "shell/controls/ReaderMarks.h"

TLabel::TLabel(QWidget *parent, const char *name, QRect box, const QString &text, const Look &look)
    : QWidget(parent), text_(text), look_(look), wrapWidth_(box.width()) {
    setObjectName(QLatin1String(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (look_.opaque) setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(box);
}

void TLabel::setText(const QString &text) {
    if (text == text_) return;
    text_ = text;
    if (measured_) measure();
    update();
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
    DescriptionPartChanged(this);
}

void TLabel::layOut() const {
    if (!measured_) const_cast<TLabel *>(this)->measure();
}

void TLabel::measure() {
    measured_ = true;
    const QFontMetricsF metrics(look_.font);
    ascent_ = metrics.ascent();
    lineHeight_ = std::ceil(metrics.height());
    lines_.clear();
    auto measure = [&](int start, int length) {
        return metrics.horizontalAdvance(text_.mid(start, length));
    };
    if (!look_.wordWrap) {
        lines_.push_back({0, int(text_.size()), measure(0, int(text_.size()))});
    } else {
        // Greedy breaking at blanks: a line takes whole words while its text, without
        // the blanks at its end, fits the stored width; runs of blanks inside a line
        // are kept, the blanks at a break are dropped.
        // Each word is measured once, with the blanks before it, and added to the width
        // of the line so far; only a sum close to the limit is checked by measuring the
        // whole line, since kerning across a join can move it by a fraction of a pixel.
        const qreal slack = std::max(4.0, look_.font.pixelSize() * 0.5);
        const int n = int(text_.size());
        int lineStart = 0;
        while (lineStart < n || lines_.isEmpty()) {
            int lastFit = -1;    // end of the last word that fits on this line
            qreal fitWidth = 0;  // the width of the line up to lastFit
            int pos = lineStart;
            while (pos < n) {
                int wordEnd = pos;
                while (wordEnd < n && text_[wordEnd] != u' ') ++wordEnd;
                if (lastFit < 0) {
                    fitWidth = measure(lineStart, wordEnd - lineStart);  // always taken
                } else {
                    qreal candidate = fitWidth + measure(lastFit, wordEnd - lastFit);
                    if (std::abs(candidate - wrapWidth_) <= slack)
                        candidate = measure(lineStart, wordEnd - lineStart);
                    if (candidate > wrapWidth_) break;
                    fitWidth = candidate;
                }
                lastFit = wordEnd;
                pos = wordEnd;
                while (pos < n && text_[pos] == u' ') ++pos;
            }
            if (lastFit < 0) lastFit = pos;
            lines_.push_back(
                {lineStart, lastFit - lineStart, measure(lineStart, lastFit - lineStart)});
            lineStart = lastFit;
            while (lineStart < n && text_[lineStart] == u' ') ++lineStart;
            if (lastFit >= n) break;
        }
    }
    if (look_.autoSize) {
        qreal widest = 0;
        for (const Line &line : lines_) widest = std::max(widest, line.width);
        // An underline pushed below a letter's tail may reach past the line's descent.
        const qreal bottom =
            look_.font.underline() ? underlineRect(int(lines_.size()) - 1).bottom() : 0;
        resize(int(std::ceil(widest)),
               int(std::max(lineHeight_ * lines_.size(), std::ceil(bottom))));
    }
}

QRectF TLabel::inkRect(int line) const {
    layOut();
    QFont font = look_.font;
    font.setUnderline(false);
    QPainterPath outline;
    outline.addText(QPointF(lineLeft(lines_[line]), line * lineHeight_ + ascent_), font,
                    text_.mid(lines_[line].start, lines_[line].length));
    return outline.boundingRect();
}

QRectF TLabel::underlineRect(int line) const {
    if (!look_.font.underline()) return {};
    layOut();
    const QFontMetricsF metrics(look_.font);
    const qreal thickness = std::max<qreal>(1, std::round(metrics.lineWidth()));
    const qreal baseline = line * lineHeight_ + ascent_;
    // One bar's thickness of background between the lowest ink and the bar.
    const QRectF ink = inkRect(line);
    const qreal clear = ink.isEmpty() ? 0 : std::ceil(ink.bottom()) + thickness;
    const qreal y = std::max(std::round(baseline + metrics.underlinePos()), clear);
    const Line &l = lines_[line];
    return QRectF(lineLeft(l), y, metrics.horizontalAdvance(text_.mid(l.start, l.length)),
                  thickness);
}

qreal TLabel::lineLeft(const Line &line) const {
    return look_.centred ? std::floor((width() - line.width) / 2) : 0;
}

int TLabel::lineOf(int index) const {
    layOut();
    int found = 0;
    for (int i = 0; i < lines_.size(); ++i)
        if (lines_[i].start <= index) found = i;
    return found;
}

QRectF TLabel::textRect(int from, int count) const {
    layOut();
    const int li = lineOf(from);
    const Line &line = lines_[li];
    const QFontMetricsF metrics(look_.font);
    const qreal left =
        lineLeft(line) + metrics.horizontalAdvance(text_.mid(line.start, from - line.start));
    const qreal width = metrics.horizontalAdvance(text_.mid(from, count));
    return QRectF(left, li * lineHeight_, width, lineHeight_);
}

qreal TLabel::baselineAt(int index) const {
    const int line = lineOf(index);  // lays out first: the line height comes with it
    return line * lineHeight_ + ascent_;
}

int TLabel::lineCount() const {
    layOut();
    return int(lines_.size());
}

QString TLabel::lineText(int line) const {
    layOut();
    return text_.mid(lines_[line].start, lines_[line].length);
}

void TLabel::paintEvent(QPaintEvent *) {
    layOut();
    QPainter painter(this);
    if (look_.opaque) painter.fillRect(rect(), look_.background);
    QFont font = look_.font;
    font.setUnderline(false);  // drawn by hand below, so it also runs under blanks
    painter.setFont(font);
    painter.setPen(look_.color);
    for (int i = 0; i < lines_.size(); ++i) {
        const Line &line = lines_[i];
        const qreal x = lineLeft(line);
        const qreal baseline = i * lineHeight_ + ascent_;
        painter.drawText(QPointF(x, baseline), text_.mid(line.start, line.length));
        if (look_.font.underline()) painter.fillRect(underlineRect(i), look_.color);
    }
}
