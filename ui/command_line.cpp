#include "ui/command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "ui/frm_main.h"
#include "ui/messages.h"

namespace brisa {

namespace {

CommandLine refuse(const QString& reason) {
    CommandLine result;
    result.action = CommandLine::Action::Refuse;
    result.exitCode = kUsageExitCode;
    result.output = QStringLiteral("brisa-plattor: ") + reason + QLatin1Char('\n') + QString::fromUtf8(kUsageLine) +
                    QLatin1Char('\n');
    return result;
}

CommandLine exitWith(const QString& output) {
    CommandLine result;
    result.action = CommandLine::Action::Exit;
    result.output = output;
    return result;
}

// The options the toolkit takes out of the command line itself when the
// application object is made: Qt's (GUI and widgets) and those of its X11
// platform. The command line is read before that, so that --help and a wrong
// call need no display; these are accepted here and left to Qt.
struct ToolkitOption {
    const char* name;
    bool takesValue;
};
constexpr ToolkitOption kToolkitOptions[] = {
    // QGuiApplication
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"reverse", false},
    {"session", true}, {"qmljsdebugger", true},
    // QApplication
    {"style", true}, {"stylesheet", true}, {"widgetcount", false},
    // the X11 platform
    {"display", true}, {"geometry", true}, {"title", true}, {"icon", true}, {"name", true},
    {"visual", true}, {"nograb", false}, {"dograb", false},
};

}  // namespace

QStringList argumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

CommandLine parseCommandLine(const QStringList& arguments) {
    // Long options only (the parser's ready-made help and version options
    // would also take -h, -? and -v). A file whose name starts with "-" is
    // given after "--".
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringLiteral("help"), QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"), QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    for (const ToolkitOption& option : kToolkitOptions) {
        QCommandLineOption toolkit(QString::fromLatin1(option.name));
        if (option.takesValue) {
            toolkit.setValueName(QStringLiteral("VALUE"));
        }
        parser.addOption(toolkit);
    }
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A menu file (.cbr) to open."),
                                 QStringLiteral("[FILE]"));

    if (!parser.parse(arguments)) {
        return refuse(parser.errorText());
    }
    if (parser.isSet(help)) {
        return exitWith(QString::fromUtf8(kUsageLine) + QStringLiteral("\n\n") + QString::fromUtf8(kHelpText));
    }
    if (parser.isSet(version)) {
        return exitWith(QString::fromUtf8(kProgramName) + QLatin1Char(' ') + QString::fromUtf8(kVersionText) +
                        QLatin1Char('\n'));
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return refuse(QString::fromUtf8(kOneFileOnly));
    }
    CommandLine result;
    if (files.size() == 1) {
        if (files.first().isEmpty()) {
            return refuse(QString::fromUtf8(kEmptyFileName));
        }
        // The window keeps the full path: Save writes back to it, whatever
        // the working folder is by then.
        result.fileName = QFileInfo(files.first()).absoluteFilePath();
    }
    return result;
}

void startEditor(frmMain& window, const CommandLine& commandLine) {
    window.show();
    if (!commandLine.fileName.isEmpty()) {
        window.openChosenMenuFile(commandLine.fileName);
    }
}

}  // namespace brisa
