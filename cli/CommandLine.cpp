/*
 * Runs the program's commands without the windows: run builds one Command, whose run picks a
 * command by the second argument, and the status is returned after both streams are flushed. Each
 * command adds its own options to the single parser and calls parse for the shared --help and
 * --version. It then gathers its input through the birth, atlas or match functions and writes the
 * answer to the out stream, with notes and errors to the err stream. Misused options end as
 * wrongUse with the command's help; a wrong value or an unwritable file ends as badInput.
 * isCommand and needsGui inspect the raw arguments without parsing them.
 */
#include "cli/CommandLine.h"

#include "cli/BirthInput.h"
#include "cli/MatchOutput.h"
#include "cli/ReadingOutput.h"
#include "core/birth/PlaceAtlas.h"
#include "core/documents/MatchSheet.h"
#include "core/documents/ReadingSheet.h"
#include "core/documents/SheetPdfWriter.h"
#include "core/reading/Match.h"
#include "core/reading/MatchDescription.h"
#include "core/reading/Reading.h"
#include "core/reading/ReadingDescription.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextDocument>
#include <QTextStream>

namespace {

// Messages here are looked up under the "CommandLine" translation context.
QString tr(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

QString programUsage()
{
    return tr("Usage: ondara [COMMAND] [OPTIONS]\n"
              "Without a command, the windows open.\n"
              "\n"
              "Commands:\n"
              "  reading   The birth star of a birth: ondara reading FILE.bir [--json], or\n"
              "            ondara reading --date YYYY-MM-DD --time HH:MM[:SS]\n"
              "              (--zone ±HH:MM [--dst] --lat DEG --lon DEG | --place TEXT) [--name TEXT] [--json]\n"
              "  sheet     The reading sheet as a PDF: ondara sheet (FILE.bir | the birth options) --pdf OUT.pdf\n"
              "  places    The atlas's places for a name: ondara places TEXT [--limit N] [--json]\n"
              "  match     Two birth stars matched: ondara match --bride FILE.bir --groom FILE.bir [--json], or\n"
              "            ondara match --bride-star N --bride-pada P --groom-star N --groom-pada P [--json]\n"
              "            (--pdf OUT.pdf writes the match sheet instead)\n"
              "\n"
              "  ondara COMMAND --help   The options of a command.\n"
              "  ondara --version        The program's version.\n");
}

// What every command answers: its help and the program's version, kept out of QCommandLineParser's own, which
// end the process.
void addCommonOptions(QCommandLineParser& parser)
{
    // The short name h makes -h work as well as --help; parse checks both by the long name.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, tr("Shows these options.")});
    parser.addOption({QStringLiteral("version"), tr("Shows the program's version.")});
}

QString versionLine()
{
    // The version macro is pasted in as a string literal, so it must be defined as a quoted string
    // at build time.
    return QStringLiteral("Ondara %1\n").arg(QStringLiteral(ONDARA_VERSION));
}

// The streams and the atlas are held by reference and must outlive the Command. Each command
// method adds its options to the one parser, so a Command runs one command.
class Command
{
public:
    Command(const QStringList& arguments, QTextStream& out, QTextStream& err, const PlaceAtlas& atlas)
        : m_arguments(arguments)
        , m_out(out)
        , m_err(err)
        , m_atlas(atlas)
    {
    }

    int run();

private:
    int reading();
    int sheet();
    int places();
    int match();
    std::optional<MatchSide> matchSide(const char* who, QString* name, std::optional<MatchNeighbour>* neighbour,
                                       int* status);

    // Parses the command's options; false with the status to end with when it is answered or refused already.
    bool parse(int* status);
    int usageError(const QString& message);
    QString helpText() const;
    int inputError(const QString& message);
    int refuse(const InputProblem& problem);

    QStringList m_arguments;
    QTextStream& m_out;
    QTextStream& m_err;
    const PlaceAtlas& m_atlas;
    QCommandLineParser m_parser;
};

int Command::run()
{
    // arguments[0] is the program; value(1) gives an empty string when there is no second
    // argument, which falls through to the unknown-command message.
    const QString name = m_arguments.value(1);
    if (name == QLatin1String("reading")) {
        return reading();
    }
    if (name == QLatin1String("sheet")) {
        return sheet();
    }
    if (name == QLatin1String("places")) {
        return places();
    }
    if (name == QLatin1String("match")) {
        return match();
    }
    // --help, -h and the bare word help all print the program's usage to the out stream and
    // succeed.
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        m_out << programUsage();
        return CommandLine::succeeded;
    }
    if (name == QLatin1String("--version")) {
        m_out << versionLine();
        return CommandLine::succeeded;
    }
    // An unknown word is named, then the whole usage follows, all on the err stream.
    m_err << tr("ondara: unknown command “%1”").arg(name) << '\n' << programUsage();
    return CommandLine::wrongUse;
}

bool Command::parse(int* status)
{
    addCommonOptions(m_parser);
    // A single-dash word such as -help is read as --help rather than as the letters h, e, l and p.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The command's name stands where QCommandLineParser expects the program's.
    if (!m_parser.parse(m_arguments.mid(1))) {
        *status = usageError(m_parser.errorText());
        return false;
    }
    // Help and version are answered here and end the command with success, which is why parse
    // returns false although nothing failed; the caller returns the status as it stands.
    if (m_parser.isSet(QStringLiteral("help"))) {
        m_out << helpText();
        *status = CommandLine::succeeded;
        return false;
    }
    if (m_parser.isSet(QStringLiteral("version"))) {
        m_out << versionLine();
        *status = CommandLine::succeeded;
        return false;
    }
    return true;
}

int Command::usageError(const QString& message)
{
    // Misuse gets the command's name and the message, then the command's full help, e.g. "ondara
    // sheet: --pdf names the file to write" followed by the options.
    m_err << QStringLiteral("ondara %1: %2\n").arg(m_arguments.value(1), message) << helpText();
    return CommandLine::wrongUse;
}

// The parser's help, its usage line naming the program and the command as the user types them, whatever the
// program's file is called.
QString Command::helpText() const
{
    QString help = m_parser.helpText();
    const qsizetype options = help.indexOf(QStringLiteral(" [options]"));
    const qsizetype lineEnd = help.indexOf(QLatin1Char('\n'));
    // Everything before " [options]" is replaced, but only when " [options]" lies on the first
    // line; otherwise the help is left as the parser wrote it.
    if (options >= 0 && options < lineEnd) {
        help.replace(0, options, tr("Usage: ondara %1").arg(m_arguments.value(1)));
    }
    return help;
}

int Command::inputError(const QString& message)
{
    // Wrong values and unwritable files get only the message, with no help after it.
    m_err << QStringLiteral("ondara %1: %2\n").arg(m_arguments.value(1), message);
    return CommandLine::badInput;
}

int Command::refuse(const InputProblem& problem)
{
    return problem.isUsage ? usageError(problem.message) : inputError(problem.message);
}

int Command::reading()
{
    m_parser.setApplicationDescription(tr("Prints the reading of a birth: its star, pada, Moon sign, the star's span, "
                                          "the name syllable and the periods."));
    // FILE is optional: birthInputOf decides between a file and the birth options, and refuses
    // both together or more than one file.
    m_parser.addPositionalArgument(QStringLiteral("FILE"), tr("A saved reading (.bir)."), QStringLiteral("[FILE]"));
    addBirthOptions(m_parser);
    m_parser.addOption({QStringLiteral("json"), tr("Prints the reading as JSON.")});
    int status = CommandLine::succeeded;
    if (!parse(&status)) {
        return status;
    }
    InputProblem problem;
    const std::optional<BirthInput> input = birthInputOf(m_parser, m_atlas, &problem);
    if (!input) {
        return refuse(problem);
    }
    if (!input->placeUsed.isEmpty()) {
        // The place note goes to the err stream, so the out stream carries only the reading and
        // --json output holds nothing else.
        m_err << tr("ondara reading: the place used: %1").arg(input->placeUsed) << '\n';
    }
    const Reading made = readingOf(input->birth, input->place);
    m_out << (m_parser.isSet(QStringLiteral("json")) ? ReadingOutput::readingJson(made)
                                                     : ReadingOutput::readingText(made));
    return CommandLine::succeeded;
}

int Command::sheet()
{
    m_parser.setApplicationDescription(tr("Writes the reading sheet of a birth as a PDF, the same sheet as "
                                          "“Export Reading…”."));
    m_parser.addPositionalArgument(QStringLiteral("FILE"), tr("A saved reading (.bir)."), QStringLiteral("[FILE]"));
    addBirthOptions(m_parser);
    m_parser.addOption({QStringLiteral("pdf"), tr("The PDF file to write."), QStringLiteral("OUT.pdf")});
    int status = CommandLine::succeeded;
    if (!parse(&status)) {
        return status;
    }
    // --pdf is checked before the birth is read, so a missing output path is reported as misuse
    // even when the birth is also wrong.
    if (!m_parser.isSet(QStringLiteral("pdf"))) {
        return usageError(tr("--pdf names the file to write"));
    }
    InputProblem problem;
    const std::optional<BirthInput> input = birthInputOf(m_parser, m_atlas, &problem);
    if (!input) {
        return refuse(problem);
    }
    if (!input->placeUsed.isEmpty()) {
        m_err << tr("ondara sheet: the place used: %1").arg(input->placeUsed) << '\n';
    }
    const ReadingDescription described = describeReading(readingOf(input->birth, input->place));
    const QString path = m_parser.value(QStringLiteral("pdf"));
    QString reason;
    if (!writeReadingSheet(described, path, &reason)) {
        // A failed write ends as badInput, with the path in the platform's separators and the
        // writer's reason.
        return inputError(tr("--pdf: %1 could not be written: %2").arg(QDir::toNativeSeparators(path), reason));
    }
    return CommandLine::succeeded;
}

int Command::places()
{
    m_parser.setApplicationDescription(tr("Lists the atlas's places for a name, as the place box offers them."));
    m_parser.addPositionalArgument(QStringLiteral("TEXT"),
                                   tr("A place's name, with its state or country after a "
                                      "comma if wanted."));
    // The default is given as the text "12", so --limit always has a value, and only the number
    // check below can refuse it.
    m_parser.addOption({QStringLiteral("limit"), tr("At most this many places (1 to 1000; 12 by default)."),
                        QStringLiteral("N"), QStringLiteral("12")});
    m_parser.addOption({QStringLiteral("json"), tr("Prints the places as JSON.")});
    int status = CommandLine::succeeded;
    if (!parse(&status)) {
        return status;
    }
    const QStringList words = m_parser.positionalArguments();
    // TEXT may be several words, joined with single spaces, so an unquoted two-word name is read
    // as one; words of spaces only count as no name.
    if (words.isEmpty() || words.join(QLatin1Char(' ')).trimmed().isEmpty()) {
        return usageError(tr("give the name of a place"));
    }
    bool isNumber = false;
    const int limit = m_parser.value(QStringLiteral("limit")).toInt(&isNumber);
    // toInt refuses decimals and words, so "12.5" or "ten" fail just as 0 or 1001 do.
    if (!isNumber || limit < 1 || limit > 1000) {
        return inputError(
            tr("--limit: “%1” is not a whole number from 1 to 1000").arg(m_parser.value(QStringLiteral("limit"))));
    }
    const QString typed = words.join(QLatin1Char(' ')).trimmed();
    // The atlas is read only after every option has passed, so a misused command answers without
    // reading it.
    if (!m_atlas.load()) {
        return inputError(tr("the atlas cannot be read: %1").arg(m_atlas.errorString()));
    }
    const PlaceAtlas::Offers offers = m_atlas.offers(typed, limit);
    m_out << (m_parser.isSet(QStringLiteral("json")) ? ReadingOutput::placesJson(typed, offers)
                                                     : ReadingOutput::placesText(typed, offers));
    return CommandLine::succeeded;
}

// One side of `match`: its saved reading's star and pada (--bride FILE), or the star and pada given
// (--bride-star N --bride-pada P). Nothing, with the status to end with, when the options do not give one.
std::optional<MatchSide> Command::matchSide(const char* who, QString* name, std::optional<MatchNeighbour>* neighbour,
                                            int* status)
{
    const QString side = QString::fromLatin1(who);
    const QString file = m_parser.value(side);
    const QString starText = m_parser.value(side + QStringLiteral("-star"));
    const QString padaText = m_parser.value(side + QStringLiteral("-pada"));
    const bool byFile = m_parser.isSet(side);
    const bool byStar
        = m_parser.isSet(side + QStringLiteral("-star")) || m_parser.isSet(side + QStringLiteral("-pada"));
    // Equal means both ways or neither. --bride-pada alone counts as the star way and then fails
    // the number check for the missing star with an empty text.
    if (byFile == byStar) {
        *status = usageError(tr("give --%1 FILE, or --%1-star and --%1-pada").arg(side));
        return std::nullopt;
    }
    if (byFile) {
        InputProblem problem;
        const std::optional<BirthInput> input = birthInputFromFile(file, &problem);
        if (!input) {
            *status = inputError(QStringLiteral("--%1: %2").arg(side, problem.message));
            return std::nullopt;
        }
        // Only a file side fills the name and neighbour; a side given by numbers leaves them as
        // the caller set them.
        const MatchPerson person = matchPersonOf(readingOf(input->birth, input->place));
        *name = person.name;
        *neighbour = person.neighbour;
        return MatchSide {person.star, person.pada};
    }
    bool starIsNumber = false;
    bool padaIsNumber = false;
    const int star = starText.toInt(&starIsNumber);
    const int pada = padaText.toInt(&padaIsNumber);
    if (!starIsNumber || star < 1 || star > 27) {
        *status = inputError(tr("--%1-star: “%2” is not a star from 1 (Ashwini) to 27 (Revati)").arg(side, starText));
        return std::nullopt;
    }
    if (!padaIsNumber || pada < 1 || pada > 4) {
        *status = inputError(tr("--%1-pada: “%2” is not a pada from 1 to 4").arg(side, padaText));
        return std::nullopt;
    }
    // The star is typed from 1 and handed on from 0, e.g. 27 becomes 26; the pada stays 1 to 4.
    return MatchSide {star - 1, pada};
}

int Command::match()
{
    m_parser.setApplicationDescription(tr("Matches two birth stars: the eight kootas of Ashtakoota and the ten "
                                          "poruthams, with the reason for each."));
    // Both sides get the same three options, named after the side: --bride, --bride-star and
    // --bride-pada, and the same for the groom.
    for (const char* side : {"bride", "groom"}) {
        const QString name = QString::fromLatin1(side);
        m_parser.addOptions({
            {name, tr("A saved reading (.bir) of the %1.").arg(name), QStringLiteral("FILE")},
            {name + QStringLiteral("-star"), tr("The %1's star, 1 (Ashwini) to 27 (Revati).").arg(name),
             QStringLiteral("N")},
            {name + QStringLiteral("-pada"), tr("The %1's pada, 1 to 4.").arg(name), QStringLiteral("P")},
        });
    }
    m_parser.addOption({QStringLiteral("json"), tr("Prints the match as JSON.")});
    m_parser.addOption(
        {QStringLiteral("pdf"), tr("Writes the match sheet to this PDF file instead."), QStringLiteral("OUT.pdf")});
    int status = CommandLine::succeeded;
    if (!parse(&status)) {
        return status;
    }
    // Any positional word is misuse, since each side comes only from its options.
    if (!m_parser.positionalArguments().isEmpty()) {
        return usageError(tr("the sides are given by --bride and --groom"));
    }
    MatchOutput::Names names;
    std::optional<MatchNeighbour> brideNeighbour;
    std::optional<MatchNeighbour> groomNeighbour;
    // The bride is resolved first, so when both sides are wrong only the bride's problem is
    // reported.
    const std::optional<MatchSide> bride = matchSide("bride", &names.bride, &brideNeighbour, &status);
    if (!bride) {
        return status;
    }
    const std::optional<MatchSide> groom = matchSide("groom", &names.groom, &groomNeighbour, &status);
    if (!groom) {
        return status;
    }
    // With --pdf the sheet is written and nothing is printed, so --json has no effect then.
    if (m_parser.isSet(QStringLiteral("pdf"))) {
        const QString path = m_parser.value(QStringLiteral("pdf"));
        QString reason;
        const MatchDescription described = describeMatch({names.bride, bride->star, bride->pada, brideNeighbour},
                                                         {names.groom, groom->star, groom->pada, groomNeighbour});
        if (!writeMatchSheet(described, path, &reason)) {
            return inputError(tr("--pdf: %1 could not be written: %2").arg(QDir::toNativeSeparators(path), reason));
        }
        return CommandLine::succeeded;
    }
    const StarMatch made = matchOf(*bride, *groom);
    // Printed output scores the two sides with matchOf and adds the notes on neighbouring stars,
    // which need the names and neighbours gathered above.
    names.neighbourNotes = neighbourNotes({names.bride, bride->star, bride->pada, brideNeighbour},
                                          {names.groom, groom->star, groom->pada, groomNeighbour});
    m_out << (m_parser.isSet(QStringLiteral("json")) ? MatchOutput::matchJson(made, names)
                                                     : MatchOutput::matchText(made, names));
    return CommandLine::succeeded;
}

} // namespace

namespace CommandLine {

bool isCommand(const QStringList& arguments)
{
    // arguments[0] is the program, so with no second argument there is no command.
    if (arguments.size() < 2) {
        return false;
    }
    // Qt's own options for the windows (-platform, -style…) begin with a dash; a word is a command, known or not.
    const QString& first = arguments.at(1);
    // "places pune" and "--version" count as commands and "-style fusion" does not; an unknown
    // word still counts, so run can name it as unknown.
    return !first.startsWith(QLatin1Char('-')) || first == QLatin1String("--help") || first == QLatin1String("-h")
        || first == QLatin1String("--version");
}

bool needsGui(const QStringList& arguments)
{
    const QString command = arguments.value(1);
    const auto asksForPdf = [&arguments] {
        return std::any_of(arguments.cbegin(), arguments.cend(), [](const QString& argument) {
            return argument == QLatin1String("--pdf") || argument.startsWith(QLatin1String("--pdf="));
        });
    };
    // True when the command writes a PDF: sheet always, and match only when --pdf or --pdf=PATH is
    // among the arguments. Any position counts, since the arguments are not parsed here.
    return command == QLatin1String("sheet") || (command == QLatin1String("match") && asksForPdf());
}

int run(const QStringList& arguments, QTextStream& out, QTextStream& err, const PlaceAtlas& atlas)
{
    // The Command borrows the streams and the atlas for this call only.
    Command command(arguments, out, err, atlas);
    const int status = command.run();
    // Both streams are flushed before the status is returned, so all text is written out even if
    // the caller ends the process at once.
    out.flush();
    err.flush();
    return status;
}

} // namespace CommandLine
