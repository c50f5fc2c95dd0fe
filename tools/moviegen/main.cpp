// kivora_moviegen OUTDIR SOURCE...: packs each movie source NAME.movie into OUTDIR/NAME.swf.
// kivora_moviegen --preview ...: renders frames of a packed movie to PNG files (see Preview.h).
// kivora_moviegen --sound-levels: prints the peak and loudness of every synthesised sound as a Markdown table.
#include "platform/movie/MovieCodec.h"
#include "tools/moviegen/Preview.h"
#include "tools/moviegen/SoundSynth.h"
#include "tools/moviegen/SourceParser.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // Text and SVG need the font and image machinery, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("--preview"))
        return moviegen::preview(args.mid(2));
    if (args.value(1) == QLatin1String("--sound-levels")) {
        std::printf(
            "| Sound | Length | Peak | Loudness (loudest 100 ms) | RMS (whole sound) |\n|---|---|---|---|---|\n");
        for (const QString& name : moviegen::soundNames()) {
            const moviegen::SoundLevels l = moviegen::measureSound(name);
            std::printf("| %s | %.0f ms | %.1f dBFS | %.1f dBFS | %.1f dBFS |\n", qPrintable(name), l.lengthMs,
                        l.peakDb, l.loudnessDb, l.rmsDb);
        }
        return 0;
    }
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: kivora_moviegen OUTDIR SOURCE...\n");
        return 2;
    }
    for (const QString& sourcePath : args.mid(2)) {
        QFile source(sourcePath);
        if (!source.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: cannot read\n", qPrintable(sourcePath));
            return 1;
        }
        QByteArray bytes;
        try {
            bytes = platform::movie::encodeMovie(moviegen::parseMovieSource(QString::fromUtf8(source.readAll())));
        } catch (const moviegen::SourceError& e) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(sourcePath), e.what());
            return 1;
        }
        QFile out(args[1] + QLatin1Char('/') + QFileInfo(sourcePath).completeBaseName() + QStringLiteral(".swf"));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "%s: cannot write\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}
