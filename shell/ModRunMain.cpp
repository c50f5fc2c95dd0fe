// Program entry and media files.
#include "shell/ModRunMain.h"

#include "assets/movies/MediaResources.h"
#include "platform/files/FilePaths.h"
#include "platform/files/Files.h"
#include "platform/forms/Form.h"
#include "platform/forms/Runtime.h"
#include "platform/movie/CarriedMovies.h"
#include "platform/services/Dialogs.h"
#include "shell/FrmTip.h"
#include "shell/ModFileAttrib.h"
#include "shell/ModSetDisp.h"
#include "shell/Program.h"

#include <stdexcept>

namespace ModRunMain {

namespace {

const QString ProductName = QStringLiteral("Kivora");

void showStartupError(Program& program, const QString& description) {
    program.runtime().dialogs.messageBox(QStringLiteral("启动 ") + ProductName + QStringLiteral(" 时遇到问题，") +
                                             description +
                                             QStringLiteral("，应用程序无法继续运行，请与应用程序提供商联系解决。"),
                                         ProductName, platform::MessageIcon::Critical);
}

} // namespace

bool Main(Program& program, const InstanceClaim& claim) {
    try {
        if (!claim(ActivationCode, [&program](int code) {
                if (program.globals().TipLoaded)
                    program.frmTip().keyPress(code);
            })) {
            program.exit(0);
            return false;
        }
        Globals& g = program.globals();
        // Without its own folder the program would write its files wherever an empty path leads: never guess.
        if (program.files().mediaFolder.isEmpty())
            throw std::runtime_error("找不到程序所在的文件夹");
        program.startSession();
        if (program.files().rankFileIsTemporary)
            qWarning("kivora: no data folder can be used; the rank tables are kept in %s, which is emptied at logout",
                     qPrintable(platform::folderOf(program.files().rankFile)));
        g.AppPath = program.files().mediaFolder;
        if (!g.AppPath.endsWith(QLatin1Char('/')))
            g.AppPath += QLatin1Char('/');
        const double twipsPerPixel = platform::Form::TwipsPerPixel;
        g.OrigScreenWidth = qRound(ModSetDisp::ScreenWidthTwips(program) / twipsPerPixel);
        g.OrigScreenHeight = qRound(ModSetDisp::ScreenHeightTwips(program) / twipsPerPixel);
        if (g.OrigScreenWidth != 1024 || g.OrigScreenHeight != 768)
            ModSetDisp::SetDisplayMode(program, 1024, 768, 0, 75);
        program.frmTip().load();
        return true;
    } catch (const std::exception& error) {
        showStartupError(program, QString::fromUtf8(error.what()));
    } catch (...) {
        showStartupError(program, QStringLiteral("未知错误"));
    }
    program.exit(1);
    return false;
}

bool WriteResFile(Program& program, int resId, const QString&, const QString& path) {
    program.mediaFileUsed(path);
    const QByteArray bytes = customResource(resId);
    if (bytes.isEmpty())
        return false;
    // Something already there, even a stale file or a planted link, is never rewritten; nor is it played: the
    // player plays the bytes carried here, whatever the file holds or comes to hold.
    if (!platform::fileExists(path) &&
        !platform::writeNewFile(path, bytes, platform::AttrReadOnly | platform::AttrHidden))
        return false;
    platform::carryMovie(path, bytes);
    // Another copy of the game sharing the folder leaves the file alone while this one plays it.
    platform::holdFile(path);
    return true;
}

void DeleteMediaFilesUsed(Program& program) {
    for (const QString& path : program.mediaFilesUsed())
        ModFileAttrib::DeleteMediaFile(path);
}

bool SetTopMost(int mode, platform::Form& form) {
    if (mode == 2 || !form.shown())
        return false;
    form.activate();
    return true;
}

} // namespace ModRunMain
