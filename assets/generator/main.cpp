// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of the program into one folder:
//   picture-generator OUTDIR script=FILE thin-italic=FILE rounded=FILE serif=FILE label=FILE
// The output depends on nothing but the code and the font files: no clock, no random device.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "ButtonPlate.h"
#include "ContactSheet.h"
#include "Fonts.h"
#include "IconFile.h"
#include "Pictures.h"
#include "ReadyToDraw.h"

namespace {

[[noreturn]] void fail(const QString &message) {
    std::fprintf(stderr, "picture-generator: %s\n", qPrintable(message));
    std::exit(2);
}

FontFiles parseFonts(const QStringList &args) {
    FontFiles fonts;
    for (const QString &arg : args) {
        const QString key = arg.section('=', 0, 0);
        const QString file = arg.section('=', 1);
        if (key == "script")
            fonts.script = file;
        else if (key == "thin-italic")
            fonts.thinItalic = file;
        else if (key == "rounded")
            fonts.rounded = file;
        else if (key == "serif")
            fonts.serif = file;
        else if (key == "label")
            fonts.label = file;
        else
            fail("unknown argument " + arg);
    }
    if (fonts.script.isEmpty() || fonts.thinItalic.isEmpty() || fonts.rounded.isEmpty() ||
        fonts.serif.isEmpty() || fonts.label.isEmpty())
        fail("every font (script, thin-italic, rounded, serif, label) must be given");
    return fonts;
}

void save(const QImage &image, const QString &file) {
    if (!image.save(file, "PNG")) fail("cannot write " + file);
}

void save(const QByteArray &bytes, const QString &file) {
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        fail("cannot write " + file);
}

}  // namespace

int main(int argc, char **argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) fail("usage: picture-generator OUTDIR script=FILE ...");
    const QDir out(args.first());
    if (!QDir().mkpath(out.path())) fail("cannot create " + out.path());
    const FontFiles fonts = parseFonts(args.mid(1));

    const QList<SheetEntry> rasters = {
        {"FrameStrip", drawFrameStrip()},
        {"BackgroundTexture", drawBackgroundTexture()},
        {"TriangleDiagram", drawTriangleDiagram(fonts)},
        {"AboutPicture", drawAboutPicture()},
        {"ContinueFace", drawContinueFace(fonts)},
        {"ExitFace", drawExitFace(fonts)},
        {"ComputeFace", drawComputeFace(fonts)},
        {"BackFace", drawBackFace(fonts)},
        {"OkFace", drawOkFace(fonts)},
        {"icon-32", drawProgramIcon()},
    };
    for (const SheetEntry &entry : rasters) {
        save(entry.image, out.filePath(entry.name + ".png"));
        // Ready to draw, as the program shows it: faces with their see-through corner.
        const bool face = entry.name.endsWith("Face");
        save(pixelsFile(face ? withSeeThroughCorner(entry.image) : opaque(entry.image)),
             out.filePath(entry.name + ".pixels"));
    }

    // The faces drawn for the scaled screens the buttons are shown on, as they show them.
    using FaceDrawing = QImage (*)(const FontFiles &, qreal);
    const std::pair<const char *, FaceDrawing> faces[] = {{"ContinueFace", drawContinueFace},
                                                          {"ExitFace", drawExitFace},
                                                          {"ComputeFace", drawComputeFace},
                                                          {"BackFace", drawBackFace},
                                                          {"OkFace", drawOkFace}};
    for (const auto &[name, draw] : faces)
        for (qreal scale : kFaceScales)
            save(pixelsFile(withSeeThroughCorner(draw(fonts, scale))),
                 out.filePath(QString("%1-%2.pixels").arg(name).arg(qRound(scale * 100))));

    // Icon theme sizes: the 32-pixel icon scaled up block by block, as the program scales.
    const QImage &icon = rasters.last().image;
    QList<QImage> iconSizes = {icon};
    for (int size : {48, 64, 128, 256}) {
        iconSizes.append(icon.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        save(iconSizes.last(), out.filePath(QString("icon-%1.png").arg(size)));
    }
    // The same sizes in one icon file, for the program's resources on Windows.
    save(iconFile(iconSizes), out.filePath("plavlennia.ico"));

    const QByteArray snowman = drawQuestionPicture();
    save(snowman, out.filePath("QuestionPicture.svg"));
    // Rendered for its box, for screens of device pixel ratio 1 and 2.
    save(pixelsFile(renderedSvg(snowman, kQuestionPictureBox)),
         out.filePath("QuestionPicture-1x.pixels"));
    save(pixelsFile(renderedSvg(snowman, kQuestionPictureBox * 2)),
         out.filePath("QuestionPicture-2x.pixels"));

    save(drawContactSheet(rasters, snowman, fonts), out.filePath("pictures.png"));
    return 0;
}
