#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The match of two birth stars as the field's two common systems weigh it: the eight kootas of Ashtakoota (36 points)
// and the ten poruthams, each with the values that decide it and a reason in plain words. Points and agreements are
// traditions to weigh, not a verdict on two people; the words say so. The tables are in MatchTables.h.

// One side of a match: a birth star (0 to 26 from Ashwini) and its pada (1 to 4).
struct MatchSide
{
    int star = 0;
    int pada = 1;

    friend bool operator==(const MatchSide&, const MatchSide&) = default;
};

// The Moon sign (0 to 11 from Aries) of a star's pada: each sign holds nine padas.
int signOfPada(int star, int pada);
// The names the rest of the reading uses: "Rohini", "Vrishabha (Taurus)".
QString starNameText(int star);
QString signNameText(int sign);
// A count from one star to another, the first counting as 1: 1 to 27.
int starCountBetween(int from, int to);
// The same for signs: 1 to 12.
int signCountBetween(int from, int to);

enum class Koota { Varna, Vashya, Tara, Yoni, Maitri, Gana, Bhakoot, Nadi };
inline constexpr int kootaCount = 8;

struct KootaResult
{
    Koota koota = Koota::Varna;
    double points = 0.0; // whole or half points
    int maximum = 0;
    // What decides it on each side: "Serpent", "Deva", "Taurus"; for Tara, the count from this side's star to the
    // other's.
    QString brideValue;
    QString groomValue;
};

enum class Porutham { Dina, Gana, Mahendra, StreeDeergha, Yoni, Rasi, RasiAdhipathi, Vasya, Rajju, Vedha };
inline constexpr int poruthamCount = 10;

struct PoruthamResult
{
    Porutham porutham = Porutham::Dina;
    bool agrees = false;
    QString reason; // "the groom's star is the 9th from the bride's"
};

struct StarMatch
{
    MatchSide bride;
    MatchSide groom;
    std::array<KootaResult, kootaCount> kootas;
    std::array<PoruthamResult, poruthamCount> poruthams;
    // The doshas named and the exceptions that traditions use to set them aside; they change no points.
    QStringList notes;

    double totalPoints() const; // out of 36
    int agreements() const; // out of 10
    // The summary rule of the poruthams: Rajju and Vedha agree and at least 6 of the 10 do.
    bool poruthamsAcceptable() const;
};

StarMatch matchOf(const MatchSide& bride, const MatchSide& groom);

QString kootaName(Koota koota); // "Yoni"
QString poruthamName(Porutham porutham); // "Stree Deergha"
const char* kootaKey(Koota koota); // "yoni", as the command line's JSON names it
const char* poruthamKey(Porutham porutham); // "stree_deergha"
// "Yoni: Serpent and Elephant: 3 of 4"
QString kootaText(const KootaResult& result);
// "1½", "36": points as the tables write them.
QString pointsText(double points);
