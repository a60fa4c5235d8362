/*
 * Describes every result box in two constant tables and builds the widgets from them: addTopBoxes
 * and addMarginBoxes fill the window's grid, makeTabPage builds one profile tab, and showReading
 * later finds each box again by object name and writes the reading's field into it through the
 * table's member pointer. focusChain sorts the same table by place and row for the Tab order. The
 * boxes must already exist as children of the window before focusChain, lastProfileBox or
 * showReading run, since those look them up rather than keep pointers.
 */
#include "gui/result/ResultBoxes.h"

#include "gui/result/ProseBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace {

// Where a box sits: outside the tab control, or on one of its tabs.
constexpr int outsideTabs = -1;

struct BoxDefinition
{
    // Also the key by which focusChain and showReading find the box again.
    const char* objectName;
    // Member of NakshatraProfile whose text showReading writes into the box.
    QString NakshatraProfile::*field;
    const char* label;
    const char* toolTip;
    int place; // outsideTabs or a tab index
    int row; // top to bottom within its place
    bool prose; // multi-line with a vertical scroll bar
};

// The 21 boxes in the order the load fills them. Labels and tooltips are shown as written here, odd spellings and
// trailing blanks included, since users and help pages quote them.
// clang-format off
constexpr std::array<BoxDefinition, 21> boxes {{
    {"txtRullingDeva", &NakshatraProfile::rulingDeva, "Name of Ruling Deva /Demi God", "This signifies the demigods who bless or curse the native born under this nakshatra.", 0, 1, false},
    {"txtPurposeOfTheDeva", &NakshatraProfile::purposeOfTheDeva, "Purpose of the Deva", "This signifies the importance of the demigod ruling this nakshatra.", 0, 2, false},
    {"txtRullingPlanet", &NakshatraProfile::rulingPlanet, "Ruling Planet ", "This signifies the planet that has a powerful effect on this nakshatra.", outsideTabs, 1, false},
    {"txtAnimalSymbol", &NakshatraProfile::animalSymbol, "Animal Symbol", "This signifies the animal that the nakshatra is associated with.", outsideTabs, 3, false},
    {"txtSymbol", &NakshatraProfile::symbol, "Symbol", "This defines the symbol of the nakshatra.", outsideTabs, 2, false},
    {"txtAstronomicalName", &NakshatraProfile::astronomicalName, "Astronomical Name", "This is the equivalent English constellation name.", outsideTabs, 0, false},
    {"txtElement", &NakshatraProfile::element, "Element / Tatthwa", "This means \"things\" and it describes the essential constitution of all things.", 0, 3, false},
    {"txtPartOfBody", &NakshatraProfile::partOfBody, "Part of Body", "This shows the part of the body that a particular nakshatra governs.", 0, 4, false},
    {"txtNature", &NakshatraProfile::nature, "Nature of Nakshatra", "Each Nakshatra is also governed by a nature, which essentially describes temperament.", 0, 0, false},
    {"txtGender", &NakshatraProfile::gender, "Gender", "The male nakshatra is more dynamic while the female nakshatra is a passive one.", 0, 7, false},
    {"txtPurposeInLife", &NakshatraProfile::purposeInLife, "Purpose in Life", "The nakshatras are classified on basis of primary motivation into Kama (sensual desires), Artha (material desires), Dharma (spiritual principles), Moksha (liberation from birth and death).", 0, 8, false},
    {"txtDosha", &NakshatraProfile::dosha, "Dosha", "This decribes the three doshas that explain our physical reality: Vata (Air and Space); Pita (Fire and Water); Kapha (Water and Earth).", 0, 5, false},
    {"txtTemperaments", &NakshatraProfile::temperaments, "Temperaments", "The Gana - The species that determines that Nakshatra's nature: Deva (Godly); Manushya (Manlike) and Rakshasa (Demonlike).", 0, 9, false},
    {"txtBestDirection", &NakshatraProfile::bestDirection, "Best Direction", "This signifies the lucky directions for people born under this nakshatra.", 0, 10, false},
    {"txtLuckyGemstone", &NakshatraProfile::luckyGemstone, "Lucky Gemstone", "This signifies the lucky gemstones for people born under this nakshatra.", 0, 6, false},
    {"txtGeneralAndPhysicalFeatures", &NakshatraProfile::generalAndPhysicalFeatures, "General And Physical Features", "This describes the physical stature of a person born under this nakshatra.", 1, 0, true},
    {"txtPositiveHumanTraits", &NakshatraProfile::positiveHumanTraits, "Positive Human Traits", "This signifies the good qualities of human nature.", 2, 0, true},
    {"txtNegativeHumanTraits", &NakshatraProfile::negativeHumanTraits, "Negative Human Traits", "This signifies the bad qualities of human nature.", 3, 0, true},
    {"txtBestCareerOptions", &NakshatraProfile::bestCareerOptions, "Best Career Options", "This shows the best-suited careers.", 4, 0, true},
    {"txtDomesticLife", &NakshatraProfile::domesticLife, "Domestic Life", "This signifies the kind of domestic life a person will lead. ", 4, 1, true},
    {"txtHealth", &NakshatraProfile::health, "Health", "This includes all health concerns for a born under this Nakshatra.", 4, 2, true},
}};
// clang-format on

// The reading's margin, shown under the top boxes: which quarter and sign the Moon stood in and when it entered and
// left the birth star. The first two share a row.
struct MarginBoxDefinition
{
    const char* objectName;
    // Member of ReadingDescription that showReading reads into the box.
    QString ReadingDescription::*text;
    const char* label;
    const char* toolTip;
};

// clang-format off
constexpr std::array<MarginBoxDefinition, 3> marginBoxes {{
    {"txtPada", &ReadingDescription::pada, "Pada", "This signifies the quarter (pada) of the nakshatra, 1 to 4, in which the Moon stood at birth."},
    {"txtMoonSign", &ReadingDescription::moonSign, "Moon Sign", "This signifies the sign of the zodiac (rashi) in which the Moon stood at birth."},
    {"txtStarPeriod", &ReadingDescription::starPeriod, "Moon In This Nakshatra", "This shows when the Moon entered this nakshatra and when it left it, by the clock of the birth place as entered."},
}};
// clang-format on
constexpr std::size_t padaBox = 0;
// Indexes into marginBoxes; they must match its order.
constexpr std::size_t moonSignBox = 1;
constexpr std::size_t starPeriodBox = 2;

constexpr std::array<const char*, 6> tabCaptions {"More about Nakshatra Name",      "General And Physical Features",
                                                  "Positive Human Traits",          "Negative Human Traits",
                                                  "Career And Health And Domestic", "About Software"};
// An index into boxes, not a row number: it must follow that table's order.
constexpr std::size_t lastTabBox = 20; // txtHealth, the last box of the last tab of boxes
// Tab 0 holds eleven short boxes: the first six in the left column, the rest in the right one.
constexpr int rowsInFirstColumn = 6;
// The caption table has one entry per profile tab plus the About tab, so it must end at aboutTab.
static_assert(tabCaptions.size() == ResultBoxes::aboutTab + 1);

// Attributes come in Verdana 8.25 pt; where it is missing Qt picks the nearest font.
QFont boxFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(8.25);
    return font;
}

// Prose boxes become ProseBox, the others read-only single-line edits at least 180 pixels wide;
// both get the object name and the shared font.
QWidget* makeBox(const char* objectName, bool prose)
{
    QWidget* box = nullptr;
    if (prose) {
        box = new ProseBox;
    } else {
        auto* edit = new QLineEdit;
        edit->setReadOnly(true);
        edit->setMinimumWidth(180);
        box = edit;
    }
    box->setObjectName(QString::fromLatin1(objectName));
    box->setFont(boxFont());
    return box;
}

QWidget* makeBox(const BoxDefinition& definition)
{
    return makeBox(definition.objectName, definition.prose);
}

// Serves both tables, which share the label and toolTip fields; the tooltip sits on the label, not
// on the box.
template <typename Definition>
QLabel* makeBoxLabel(const Definition& definition, QWidget* buddy)
{
    auto* label = new QLabel(QString::fromUtf8(definition.label));
    label->setToolTip(QString::fromUtf8(definition.toolTip));
    label->setBuddy(buddy);
    return label;
}

// findChild searches all descendants and returns null when no child has that name.
QWidget* findBox(const QWidget* window, const char* objectName)
{
    return window->findChild<QWidget*>(QString::fromLatin1(objectName));
}

// A widget that is neither a line edit nor a ProseBox is left untouched.
void showText(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setText(text);
        line->setCursorPosition(0); // long values show their beginning
    } else if (auto* prose = qobject_cast<ProseBox*>(box)) {
        prose->setProse(text); // laid out when its tab shows, or after the window's first paint
    }
}

} // namespace

namespace ResultBoxes {

// at() throws std::out_of_range for a tab outside 0 to 5.
QString tabCaption(int tab)
{
    return QString::fromLatin1(tabCaptions.at(static_cast<std::size_t>(tab)));
}

QString firstTabCaption(const QString& nakshatraName)
{
    return QStringLiteral("More About ") + nakshatraName + QStringLiteral(" Nakshatra");
}

// Only the four boxes placed outsideTabs go in; their row is the grid row, so Astronomical Name
// lands on row 0 and Animal Symbol on row 3.
void addTopBoxes(QGridLayout* grid)
{
    for (const BoxDefinition& definition : boxes) {
        if (definition.place == outsideTabs) {
            QWidget* box = makeBox(definition);
            grid->addWidget(makeBoxLabel(definition, box), definition.row, 0);
            grid->addWidget(box, definition.row, 1);
        }
    }
}

void addMarginBoxes(QGridLayout* grid)
{
    // All three margin boxes are single-line edits, made in table order so the index constants
    // apply.
    std::array<QWidget*, marginBoxes.size()> shown {};
    std::ranges::transform(marginBoxes, shown.begin(),
                           [](const MarginBoxDefinition& definition) { return makeBox(definition.objectName, false); });
    // Room for a line edit's frame around its text; also the gap between the pada and the sign.
    constexpr int framing = 12;
    // A pada is one digit: its box stays narrow so the sign fits beside it.
    QWidget* pada = shown[padaBox];
    // The 180-pixel minimum from makeBox is dropped, else it could exceed the maximum set next.
    pada->setMinimumWidth(0);
    // The maximum is four zeros' advance plus framing, room for one digit with slack.
    pada->setMaximumWidth(pada->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + framing);
    // The longest period there is stays whole on screen.
    QWidget* period = shown[starPeriodBox];
    // The sample is the widest period form the box is sized for, measured in the box's own font.
    period->setMinimumWidth(period->fontMetrics().horizontalAdvance(
                                QStringLiteral("From 30 September 2000, 00:00 to 30 September 2000, 00:00"))
                            + framing);

    // The first free row: once addTopBoxes has filled rows 0 to 3 this is 4, so the pada row goes
    // there and the period row on 5.
    const int first = grid->rowCount();
    auto* padaAndSign = new QHBoxLayout;
    padaAndSign->addWidget(pada);
    padaAndSign->addSpacing(framing);
    padaAndSign->addWidget(makeBoxLabel(marginBoxes[moonSignBox], shown[moonSignBox]));
    // Stretch 1 gives the sign box whatever width the pada and its label leave.
    padaAndSign->addWidget(shown[moonSignBox], 1);
    grid->addWidget(makeBoxLabel(marginBoxes[padaBox], pada), first, 0);
    grid->addLayout(padaAndSign, first, 1);
    grid->addWidget(makeBoxLabel(marginBoxes[starPeriodBox], period), first + 1, 0);
    grid->addWidget(period, first + 1, 1);
}

// Picks the table rows whose place equals tab; a tab with none, such as aboutTab, yields an empty
// page.
QWidget* makeTabPage(int tab)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    for (const BoxDefinition& definition : boxes) {
        if (definition.place != tab) {
            continue;
        }
        QWidget* box = makeBox(definition);
        QLabel* label = makeBoxLabel(definition, box);
        if (definition.prose) {
            // A prose box takes two grid rows, label above box: table row r uses rows 2r and 2r+1,
            // so on tab 4 Health's label is on row 4 and its box on row 5.
            grid->addWidget(label, 2 * definition.row, 0);
            grid->addWidget(box, 2 * definition.row + 1, 0);
            // Only the box rows stretch, sharing spare height among a tab's paragraphs.
            grid->setRowStretch(2 * definition.row + 1, 1);
        } else {
            // Short boxes split at row 6: Gender, row 7, goes to column 3 and grid row 1, beside
            // row 1 of the left column.
            const int column = definition.row < rowsInFirstColumn ? 0 : 3;
            const int row = definition.row % rowsInFirstColumn;
            grid->addWidget(label, row, column);
            grid->addWidget(box, row, column + 1);
        }
    }
    // Columns 1 and 4 hold the boxes and share spare width, column 2 is an empty gap, and the
    // stretch on row 6 keeps rows 0 to 5 packed at the top.
    if (tab == 0) {
        grid->setColumnStretch(1, 1);
        grid->setColumnMinimumWidth(2, 12); // keeps the two columns apart
        grid->setColumnStretch(4, 1);
        grid->setRowStretch(rowsInFirstColumn, 1);
    }
    return page;
}

QList<QWidget*> focusChain(const QWidget* window, QWidget* tabStrip)
{
    std::array<const BoxDefinition*, boxes.size()> ordered {};
    std::ranges::transform(boxes, ordered.begin(), [](const BoxDefinition& definition) { return &definition; });
    // Sorted by (place, row): outsideTabs is -1 and sorts first, so the top boxes come in row
    // order, then tab 0 rows 0 to 10, which is its left column then its right, then tabs 1 to 4.
    std::ranges::sort(ordered, {},
                      [](const BoxDefinition* definition) { return std::pair(definition->place, definition->row); });
    QList<QWidget*> chain;
    for (const BoxDefinition* definition : ordered) {
        // At the first box on a tab, the margin boxes and the tab strip are put in once; the
        // strip's presence in the chain marks that this already happened.
        if (definition->place != outsideTabs && !chain.contains(tabStrip)) {
            for (const MarginBoxDefinition& margin : marginBoxes) {
                chain.append(findBox(window, margin.objectName));
            }
            chain.append(tabStrip);
        }
        chain.append(findBox(window, definition->objectName));
    }
    return chain;
}

QWidget* lastProfileBox(const QWidget* window)
{
    return findBox(window, boxes[lastTabBox].objectName);
}

void showReading(const QWidget* window, const ReadingDescription& reading)
{
    // Walks the table in its own order, each box receiving the profile member its definition
    // points to.
    for (const BoxDefinition& definition : boxes) {
        showText(findBox(window, definition.objectName), reading.profile.*definition.field);
    }
    for (const MarginBoxDefinition& definition : marginBoxes) {
        showText(findBox(window, definition.objectName), reading.*definition.text);
    }
    // The period box carries the reading's caution as its accessible description, replaced on each
    // reading.
    findBox(window, marginBoxes[starPeriodBox].objectName)->setAccessibleDescription(reading.caution);
}

} // namespace ResultBoxes
