/*
 * Tests SkyGeometry, which maps sidereal longitudes to picture angles, arcs and points, and
 * skyImage, which paints a ReadingMargin. Longitude 0 sits at twelve o'clock and rises
 * counterclockwise, while angles are measured counterclockwise from three o'clock, so the expected
 * angle is longitude + 90 taken modulo 360. The painting tests render a 300 × 300 picture at pixel
 * ratio 1, sample pixels at points that SkyGeometry computes, and compare them with SkyColours.
 * The remaining tests tie the caution text and its marked star edge to a sample Madrid birth, and
 * check that a 2× picture is drawn at full device resolution.
 */
#include "core/documents/SkyPainter.h"

#include "core/reading/ReadingMargin.h"
#include "tests/support/AngleCompare.h"
#include "tests/support/SampleBirths.h"

#include <QImage>
#include <QTest>

namespace {

// 27 × 40/3 = 360, so 27 star sectors fill the circle.
constexpr double starSpan = 40.0 / 3.0; // 13° 20′, written out here rather than taken from the code
constexpr double pictureSide = 300.0;

// A margin as the reading of a Moon at `longitude` in pada `pada` of star `star` would give it, far from a change.
ReadingMargin margin(double longitude, int star, int pada)
{
    // 600 minutes on either side is the same spacing that the "far from both edges" caution row
    // expects to leave unmarked.
    ReadingMargin margin;
    margin.siderealLongitude = longitude;
    margin.nakshatraNumber = star;
    margin.pada = pada;
    margin.minutesSinceStarBegan = 600.0;
    margin.minutesUntilStarEnds = 600.0;
    margin.nakshatraName = QStringLiteral("Star");
    return margin;
}

QRectF pictureRect()
{
    return {0, 0, pictureSide, pictureSide};
}

QRgb pixelAt(const QImage& image, const QPointF& logical)
{
    // Scales the logical point by the image's pixel ratio and truncates it to whole pixels. The
    // alpha byte is forced to 255 so colours compare by RGB alone.
    const QPointF device = logical * image.devicePixelRatio();
    return image.pixel(static_cast<int>(device.x()), static_cast<int>(device.y())) | 0xff000000;
}

// A point of the star ring, inside its inner edge and clear of the Moon and of the star's number.
QPointF insideStarRing(double longitude)
{
    // The radius lies a quarter of the way from the star ring's inner edge toward the Moon's
    // radius, which sits inside the star ring.
    const SkyGeometry::Rings rings = SkyGeometry::ringsIn(pictureRect());
    return SkyGeometry::pointAt(rings.centre, rings.starsInner + (rings.moon - rings.starsInner) * 0.25, longitude);
}

// Blocks of 2 x 2 pixels whose four pixels are not all alike: none in a picture drawn at 1x and scaled up.
int detailedBlocks(const QImage& image)
{
    int blocks = 0;
    // Only blocks starting at even coordinates are visited, so an odd last row or column is
    // ignored.
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb first = image.pixel(x, y);
            if (image.pixel(x + 1, y) != first || image.pixel(x, y + 1) != first
                || image.pixel(x + 1, y + 1) != first) {
                ++blocks;
            }
        }
    }
    return blocks;
}

// Pixels that differ from their right-hand neighbour: the edges the picture draws.
int edgePixels(const QImage& image)
{
    int edges = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x + 1 < image.width(); ++x) {
            // Counts horizontal changes only: each pixel that differs from its right neighbour
            // adds one.
            edges += image.pixel(x, y) != image.pixel(x + 1, y) ? 1 : 0;
        }
    }
    return edges;
}

} // namespace

class SkyPainterTest : public QObject
{
    Q_OBJECT

private slots:
    void moonAngleFollowsTheLongitude_data();
    void moonAngleFollowsTheLongitude();
    void moonPointLiesInTheLongitudesDirection_data();
    void moonPointLiesInTheLongitudesDirection();
    void sectorsTileTheRingFromAshwini();
    void paintsTheBirthStarWithTheMoonsPada();
    void paintsTheMoonAtItsLongitude_data();
    void paintsTheMoonAtItsLongitude();
    void marksTheNearEdgeOnlyWithTheCaution_data();
    void marksTheNearEdgeOnlyWithTheCaution();
    void madridBirthFourMinutesIntoAStarStandsAtItsEdge();
    void drawsEveryDevicePixelAtTwiceThePixelRatio();
};

void SkyPainterTest::moonAngleFollowsTheLongitude_data()
{
    QTest::addColumn<double>("longitude");
    // Worked values follow angle = (longitude + 90) mod 360. For example, 359.99 gives 449.99,
    // which wraps to 89.99.
    QTest::addColumn<double>("angle"); // counterclockwise from three o'clock
    QTest::newRow("0°: twelve o'clock") << 0.0 << 90.0;
    QTest::newRow("359.99°: just clockwise of twelve") << 359.99 << 89.99;
    QTest::newRow("90°: nine o'clock") << 90.0 << 180.0;
    QTest::newRow("46.5°, in Rohini") << 46.5 << 136.5;
    QTest::newRow("180°: six o'clock") << 180.0 << 270.0;
    QTest::newRow("270°: three o'clock") << 270.0 << 0.0;
}

void SkyPainterTest::moonAngleFollowsTheLongitude()
{
    QFETCH(double, longitude);
    QFETCH(double, angle);
    const double shown = SkyGeometry::angleOf(longitude);
    COMPARE_ANGLE(shown, angle, 1e-9);
    // The result must be normalised into [0, 360), not merely equal modulo 360.
    QVERIFY2(shown >= 0.0 && shown < 360.0, qPrintable(QString::number(shown, 'g', 17)));
}

void SkyPainterTest::moonPointLiesInTheLongitudesDirection_data()
{
    QTest::addColumn<double>("longitude");
    // Screen y grows downwards, so up is (0, -1). A longitude of 90° points left because
    // longitudes run counterclockwise.
    QTest::addColumn<QPointF>("direction"); // from the centre, y downwards
    QTest::newRow("0°: straight up") << 0.0 << QPointF(0, -1);
    QTest::newRow("90°: to the left") << 90.0 << QPointF(-1, 0);
    QTest::newRow("180°: straight down") << 180.0 << QPointF(0, 1);
    // 359.9° is 0.1° clockwise of the top: sin 0.1° ≈ 0.0017453 to the right and cos 0.1° ≈
    // 0.9999985 upwards.
    QTest::newRow("359.9°: up, a hair to the right") << 359.9 << QPointF(0.0017453, -0.9999985);
}

void SkyPainterTest::moonPointLiesInTheLongitudesDirection()
{
    QFETCH(double, longitude);
    QFETCH(QPointF, direction);
    const SkyGeometry::Rings rings = SkyGeometry::ringsIn(pictureRect());
    const QPointF offset = SkyGeometry::moonPoint(pictureRect(), longitude) - rings.centre;
    // The Moon's radius must lie between the inner edge of the star ring and the inner edge of the
    // sign ring.
    QVERIFY2(rings.moon > rings.starsInner && rings.moon < rings.signsInner, "the Moon stands in the ring of stars");
    // The expected point is the unit direction scaled to the Moon's radius, within 1e-3 of a
    // pixel.
    const QPointF expected = direction * rings.moon;
    QVERIFY2(std::abs(offset.x() - expected.x()) < 1e-3 && std::abs(offset.y() - expected.y()) < 1e-3,
             qPrintable(QStringLiteral("offset (%1, %2), expected (%3, %4)")
                            .arg(offset.x())
                            .arg(offset.y())
                            .arg(expected.x())
                            .arg(expected.y())));
}

void SkyPainterTest::sectorsTileTheRingFromAshwini()
{
    // Ashwini, star 0, begins at angle 90, which is twelve o'clock.
    COMPARE_ANGLE(SkyGeometry::starSector(0).startAngle, 90.0, 1e-9);
    for (int star = 0; star < 27; ++star) {
        const SkyGeometry::Arc sector = SkyGeometry::starSector(star);
        // The modulo wraps star 26 back to star 0, so Revati's end is checked against Ashwini's
        // start.
        const SkyGeometry::Arc next = SkyGeometry::starSector((star + 1) % 27);
        COMPARE_ANGLE(sector.spanAngle, starSpan, 1e-9);
        COMPARE_ANGLE(sector.startAngle + sector.spanAngle, next.startAngle, 1e-9);
        // Pada 1 starts where its star starts, and pada 4 ends where the next star starts, a
        // quarter of a star wide.
        COMPARE_ANGLE(SkyGeometry::padaSector(star, 1).startAngle, sector.startAngle, 1e-9);
        const SkyGeometry::Arc lastPada = SkyGeometry::padaSector(star, 4);
        COMPARE_ANGLE(lastPada.startAngle + lastPada.spanAngle, next.startAngle, 1e-9);
        COMPARE_ANGLE(lastPada.spanAngle, starSpan / 4, 1e-9);
    }
    // Revati, the last, closes the ring at Ashwini's start.
    COMPARE_ANGLE(SkyGeometry::starSector(26).startAngle, 90.0 - starSpan, 1e-9);
}

// Rohini (star 3) runs from 40° to 53° 20′; its pada 2 from 43° 20′ to 46° 40′.
void SkyPainterTest::paintsTheBirthStarWithTheMoonsPada()
{
    // 46.4° lies in pada 2 (43.33°–46.67°). The samples at 41.7° and 51.7° fall in pada 1
    // (40°–43.33°) and pada 4 (50°–53.33°).
    const QImage picture = skyImage(margin(46.4, 3, 2), pictureRect().size(), 1.0);
    QCOMPARE(pixelAt(picture, insideStarRing(41.7)), SkyColours::birthStar); // pada 1
    QCOMPARE(pixelAt(picture, insideStarRing(45.0)), SkyColours::moonsPada); // pada 2, the Moon's
    QCOMPARE(pixelAt(picture, insideStarRing(51.7)), SkyColours::birthStar); // pada 4
    // 36° falls in Krittika (26.67°–40°) and 56° in Mrigasira (53.33°–66.67°). Neither may show
    // either birth-star colour.
    for (const double elsewhere : {36.0, 56.0, 200.0}) { // Krittika, Mrigasira, Vishakha
        const QRgb shown = pixelAt(picture, insideStarRing(elsewhere));
        QVERIFY2(shown != SkyColours::birthStar && shown != SkyColours::moonsPada,
                 qPrintable(QString::number(elsewhere)));
    }
}

void SkyPainterTest::paintsTheMoonAtItsLongitude_data()
{
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("star");
    QTest::addColumn<int>("pada");
    QTest::newRow("0°, the start of Ashwini") << 0.0 << 0 << 1;
    QTest::newRow("46.5°, Rohini") << 46.5 << 3 << 2;
    QTest::newRow("359.9°, the end of Revati") << 359.9 << 26 << 4;
}

void SkyPainterTest::paintsTheMoonAtItsLongitude()
{
    QFETCH(double, longitude);
    QFETCH(int, star);
    QFETCH(int, pada);
    const QImage picture = skyImage(margin(longitude, star, pada), pictureRect().size(), 1.0);
    // The pixel at the Moon's point must be Moon-coloured, while the point 6.67° further along the
    // same radius must not be.
    QCOMPARE(pixelAt(picture, SkyGeometry::moonPoint(pictureRect(), longitude)), SkyColours::moon);
    // Half a star away, the ring shows no Moon.
    const QPointF away = SkyGeometry::moonPoint(pictureRect(), longitude + starSpan / 2);
    QVERIFY(pixelAt(picture, away) != SkyColours::moon);
}

void SkyPainterTest::marksTheNearEdgeOnlyWithTheCaution_data()
{
    QTest::addColumn<double>("minutesSinceStarBegan");
    QTest::addColumn<double>("minutesUntilStarEnds");
    QTest::addColumn<double>("edge"); // the longitude of the edge marked, or -1 for none
    // Four minutes after entry marks the start edge at 40°, and six minutes before exit marks the
    // end at 53.33°. 600 minutes each way marks neither.
    QTest::newRow("4 minutes after entering Rohini") << 4.0 << 1400.0 << 40.0;
    QTest::newRow("6 minutes before leaving Rohini") << 1400.0 << 6.0 << 40.0 + starSpan;
    QTest::newRow("far from both edges") << 600.0 << 600.0 << -1.0;
}

void SkyPainterTest::marksTheNearEdgeOnlyWithTheCaution()
{
    QFETCH(double, minutesSinceStarBegan);
    QFETCH(double, minutesUntilStarEnds);
    QFETCH(double, edge);
    ReadingMargin shown = margin(46.0, 3, 2);
    shown.minutesSinceStarBegan = minutesSinceStarBegan;
    shown.minutesUntilStarEnds = minutesUntilStarEnds;
    shown.previousNakshatraName = QStringLiteral("Krittika");
    shown.nextNakshatraName = QStringLiteral("Mrigasira");
    // The caution text is empty exactly when no edge is expected.
    QCOMPARE(starCautionText(shown).isEmpty(), edge < 0);

    const QImage picture = skyImage(shown, pictureRect().size(), 1.0);
    const SkyGeometry::Rings rings = SkyGeometry::ringsIn(pictureRect());
    // Each boundary is sampled midway across the sign ring. Only the expected edge may show the
    // caution colour.
    const double signsMiddle = (rings.signsInner + rings.outer) / 2;
    for (const double boundary : {40.0, 40.0 + starSpan}) {
        const bool marked
            = pixelAt(picture, SkyGeometry::pointAt(rings.centre, signsMiddle, boundary)) == SkyColours::caution;
        QVERIFY2(marked == (boundary == edge), qPrintable(QStringLiteral("edge at %1°").arg(boundary)));
    }
}

// A Madrid birth four minutes after the Moon entered Ashwini: the Moon stands at the very start of Ashwini's sector,
// within the four minutes' motion of the Moon (about 0.04°), and the caution marks that edge.
void SkyPainterTest::madridBirthFourMinutesIntoAStarStandsAtItsEdge()
{
    // The sample's reading must name its own star, lie 3 to 5 minutes into it, and give a caution
    // at the star's start.
    const ReadingMargin reading = readingMargin(madridBirth().details);
    QCOMPARE(reading.nakshatraName, QString::fromLatin1(madridBirth().star));
    QVERIFY2(reading.minutesSinceStarBegan >= 3.0 && reading.minutesSinceStarBegan < 5.0,
             qPrintable(QString::number(reading.minutesSinceStarBegan)));
    QCOMPARE(cautionEdge(reading), StarEdge::Start);

    // angleOf gives 90 plus the longitude, so subtracting Ashwini's start angle of 90 leaves the
    // Moon's small positive offset into the sector, which must be under 0.1°.
    const double intoSector = SkyGeometry::angleOf(reading.siderealLongitude) - SkyGeometry::starSector(0).startAngle;
    QVERIFY2(intoSector > 0.0 && intoSector < 0.1, qPrintable(QString::number(intoSector, 'g', 6)));

    const QImage picture = skyImage(reading, pictureRect().size(), 1.0);
    const SkyGeometry::Rings rings = SkyGeometry::ringsIn(pictureRect());
    // The caution colour must appear at longitude 0, the start of Ashwini, in the middle of the
    // sign ring.
    QCOMPARE(pixelAt(picture, SkyGeometry::pointAt(rings.centre, (rings.signsInner + rings.outer) / 2, 0.0)),
             SkyColours::caution);
}

void SkyPainterTest::drawsEveryDevicePixelAtTwiceThePixelRatio()
{
    const ReadingMargin shown = readingMargin(madridBirth().details);
    // The image size is in device pixels: 200 logical pixels become 400 at ratio 2.
    const QImage single = skyImage(shown, QSizeF(200, 200), 1.0);
    const QImage doubled = skyImage(shown, QSizeF(200, 200), 2.0);
    QCOMPARE(single.size(), QSize(200, 200));
    QCOMPARE(doubled.size(), QSize(400, 400));
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    // Drawn anew at 2x, not scaled up: detail inside the 2 x 2 blocks along every line and letter.
    const int detailed = detailedBlocks(doubled);
    const int edges = edgePixels(single);
    // An upscaled 1× picture would have no detailed blocks at all. Redrawing at 2× puts edges
    // inside the blocks, so the test requires more detailed blocks than half the edge pixels
    // counted at 1×.
    QVERIFY2(detailed > edges / 2,
             qPrintable(QStringLiteral("%1 detailed blocks, %2 edges at 1x").arg(detailed).arg(edges)));
}

QTEST_MAIN(SkyPainterTest)
#include "SkyPainterTest.moc"
