#pragma once

#include <array>

// The traditional tables of matching two birth stars (Ashtakoota and the ten poruthams), each once, as data. Stars
// are counted 0 to 26 from Ashwini and signs 0 to 11 from Aries; the comments name them 1-based, as the sources do.
// They are the common tables of the field: the eight kootas as the manuals of electional astrology set them out
// (B. V. Raman, "Muhurtha (Electional Astrology)", the chapter on marriage), the ten poruthams as South Indian
// almanacs list them, and the planets' natural friendship from Brihat Parashara Hora Shastra. Where programs of the
// field differ (Vashya, Gana, Tara), the convention is the one the README states.
namespace MatchTables {

inline constexpr int starCount = 27;
inline constexpr int signCount = 12;

// Varna of each sign, 3 highest: Brahmin (Cancer, Scorpio, Pisces) 3, Kshatriya (Aries, Leo, Sagittarius) 2,
// Vaishya (Taurus, Virgo, Capricorn) 1, Shudra (Gemini, Libra, Aquarius) 0.
inline constexpr std::array<int, signCount> varnaOfSign = {2, 1, 0, 3, 2, 1, 0, 3, 2, 1, 0, 3};

enum Vashya { Chatushpada, Manava, Jalachara, Vanachara, Keeta };
inline constexpr int vashyaCount = 5;
// The group of each sign; Sagittarius and Capricorn change group at 15 degrees (see vashyaOf in Match.cpp).
inline constexpr std::array<Vashya, signCount> vashyaOfSign = {
    Chatushpada,
    Chatushpada,
    Manava,
    Jalachara,
    Vanachara,
    Manava,
    Manava,
    Keeta,
    Manava /* first half */,
    Chatushpada /* first half */,
    Manava,
    Jalachara,
};
// Points of two groups, symmetric; twice the points, so the halves stay whole numbers.
inline constexpr std::array<std::array<int, vashyaCount>, vashyaCount> doubledVashyaPoints = {{
    // Chatushpada, Manava, Jalachara, Vanachara, Keeta
    {4, 2, 2, 1, 2},
    {2, 4, 1, 0, 2},
    {2, 1, 4, 2, 2},
    {1, 0, 2, 4, 0},
    {2, 2, 2, 0, 4},
}};

// The yoni (animal) of each star: Horse 1, 24; Elephant 2, 27; Sheep 3, 8; Serpent 4, 5; Dog 6, 19; Cat 7, 9;
// Rat 10, 11; Cow 12, 26; Buffalo 13, 15; Tiger 14, 16; Deer 17, 18; Monkey 20, 22; Mongoose 21; Lion 23, 25.
enum Yoni { Horse, Elephant, Sheep, Serpent, Dog, Cat, Rat, Cow, Buffalo, Tiger, Deer, Monkey, Mongoose, Lion };
inline constexpr int yoniCount = 14;
inline constexpr std::array<Yoni, starCount> yoniOfStar = {
    Horse,   Elephant, Sheep, Serpent, Serpent, Dog,    Cat,      Sheep,  Cat,  Rat,   Rat,  Cow, Buffalo,  Tiger,
    Buffalo, Tiger,    Deer,  Deer,    Dog,     Monkey, Mongoose, Monkey, Lion, Horse, Lion, Cow, Elephant,
};
// The common 14 x 14 yoni table: the same animal 4, friends 3, neutral 2, enemies 1, the seven sworn enemies
// (cow-tiger, elephant-lion, horse-buffalo, dog-deer, rat-cat, sheep-monkey, serpent-mongoose) 0. Symmetric.
inline constexpr std::array<std::array<int, yoniCount>, yoniCount> yoniPoints = {{
    // Ho El Sh Se Do Ca Ra Co Bu Ti De Mo Mg Li
    {4, 2, 2, 3, 2, 2, 2, 1, 0, 1, 3, 3, 2, 1}, // Horse
    {2, 4, 3, 3, 2, 2, 2, 2, 3, 1, 2, 3, 2, 0}, // Elephant
    {2, 3, 4, 2, 1, 2, 1, 3, 3, 1, 2, 0, 3, 1}, // Sheep
    {3, 3, 2, 4, 2, 1, 1, 1, 1, 2, 2, 2, 0, 2}, // Serpent
    {2, 2, 1, 2, 4, 2, 1, 2, 2, 1, 0, 2, 1, 1}, // Dog
    {2, 2, 2, 1, 2, 4, 0, 2, 2, 1, 3, 3, 2, 1}, // Cat
    {2, 2, 1, 1, 1, 0, 4, 2, 2, 2, 2, 2, 1, 2}, // Rat
    {1, 2, 3, 1, 2, 2, 2, 4, 3, 0, 3, 2, 2, 1}, // Cow
    {0, 3, 3, 1, 2, 2, 2, 3, 4, 1, 2, 2, 2, 1}, // Buffalo
    {1, 1, 1, 2, 1, 1, 2, 0, 1, 4, 1, 1, 2, 1}, // Tiger
    {3, 2, 2, 2, 0, 3, 2, 3, 2, 1, 4, 2, 2, 1}, // Deer
    {3, 3, 0, 2, 2, 3, 2, 2, 2, 1, 2, 4, 3, 2}, // Monkey
    {2, 2, 3, 0, 1, 2, 1, 2, 2, 2, 2, 3, 4, 2}, // Mongoose
    {1, 0, 1, 2, 1, 1, 2, 1, 1, 1, 1, 2, 2, 4}, // Lion
}};

// The lords of the signs and their natural friendship (Brihat Parashara Hora Shastra, the chapter on the planets'
// relationships).
enum Planet { Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn };
inline constexpr int planetCount = 7;
inline constexpr std::array<Planet, signCount> lordOfSign
    = {Mars, Venus, Mercury, Moon, Sun, Mercury, Venus, Mars, Jupiter, Saturn, Saturn, Jupiter};
enum Relation { Enemy, Neutral, Friend };
// How the row's planet regards the column's.
inline constexpr std::array<std::array<Relation, planetCount>, planetCount> naturalRelation = {{
    // Sun, Moon, Mars, Mercury, Jupiter, Venus, Saturn
    {Friend, Friend, Friend, Neutral, Friend, Enemy, Enemy}, // Sun
    {Friend, Friend, Neutral, Friend, Neutral, Neutral, Neutral}, // Moon
    {Friend, Friend, Friend, Enemy, Friend, Neutral, Neutral}, // Mars
    {Friend, Enemy, Neutral, Friend, Neutral, Friend, Neutral}, // Mercury
    {Friend, Friend, Friend, Enemy, Friend, Enemy, Neutral}, // Jupiter
    {Enemy, Enemy, Neutral, Friend, Neutral, Friend, Friend}, // Venus
    {Enemy, Enemy, Enemy, Friend, Neutral, Friend, Friend}, // Saturn
}};

// Gana of each star: Deva 1, 5, 7, 8, 13, 15, 17, 22, 27; Manushya 2, 4, 6, 11, 12, 20, 21, 25, 26; Rakshasa 3, 9,
// 10, 14, 16, 18, 19, 23, 24. These tables count Shravana (22) a Deva star.
enum Gana { Deva, Manushya, Rakshasa };
inline constexpr int ganaCount = 3;
inline constexpr std::array<Gana, starCount> ganaOfStar = {
    Deva,     Manushya, Rakshasa, Manushya, Deva,     Manushya, Deva,     Deva,     Rakshasa,
    Rakshasa, Manushya, Manushya, Deva,     Rakshasa, Deva,     Rakshasa, Deva,     Rakshasa,
    Rakshasa, Manushya, Manushya, Deva,     Rakshasa, Rakshasa, Manushya, Manushya, Deva,
};
// Points by the groom's gana (row), then the bride's (column).
inline constexpr std::array<std::array<int, ganaCount>, ganaCount> ganaPoints = {{
    {6, 6, 0},
    {5, 6, 0},
    {1, 0, 6},
}};

// Nadi of each star: Adi 1, 6, 7, 12, 13, 18, 19, 24, 25; Madhya 2, 5, 8, 11, 14, 17, 20, 23, 26; Antya the rest.
enum Nadi { Adi, Madhya, Antya };
inline constexpr std::array<Nadi, starCount> nadiOfStar = {
    Adi,   Madhya, Antya,  Antya, Madhya, Adi,    Adi,   Madhya, Antya,  Antya, Madhya, Adi,    Adi,   Madhya,
    Antya, Antya,  Madhya, Adi,   Adi,    Madhya, Antya, Antya,  Madhya, Adi,   Adi,    Madhya, Antya,
};

// Rajju of each star: Pada 1, 9, 10, 18, 19, 27; Kati 2, 8, 11, 17, 20, 26; Nabhi 3, 7, 12, 16, 21, 25; Kanta 4, 6,
// 13, 15, 22, 24; Siro 5, 14, 23.
enum Rajju { PadaRajju, Kati, Nabhi, Kanta, Siro };
inline constexpr std::array<Rajju, starCount> rajjuOfStar = {
    PadaRajju, Kati, Nabhi, Kanta, Siro, Kanta, Nabhi, Kati, PadaRajju,
    PadaRajju, Kati, Nabhi, Kanta, Siro, Kanta, Nabhi, Kati, PadaRajju,
    PadaRajju, Kati, Nabhi, Kanta, Siro, Kanta, Nabhi, Kati, PadaRajju,
};

// The vedha pairs (1-based): 1-18, 2-17, 3-16, 4-15, 6-22, 7-21, 8-20, 9-19, 10-27, 11-26, 12-25, 13-24, and any two
// of Mrigashira (5), Chitra (14) and Dhanishta (23).
struct StarPair
{
    int first;
    int second;
};
inline constexpr std::array<StarPair, 12> vedhaPairs = {{
    {0, 17},
    {1, 16},
    {2, 15},
    {3, 14},
    {5, 21},
    {6, 20},
    {7, 19},
    {8, 18},
    {9, 26},
    {10, 25},
    {11, 24},
    {12, 23},
}};
inline constexpr std::array<int, 3> mutualVedhaStars = {4, 13, 22};

// Vasya: the signs each sign holds (Aries: Leo, Scorpio; Taurus: Cancer, Libra; Gemini: Virgo; Cancer: Scorpio,
// Sagittarius; Leo: Libra; Virgo: Pisces, Gemini; Libra: Capricorn, Virgo; Scorpio: Cancer; Sagittarius: Pisces;
// Capricorn: Aries, Aquarius; Aquarius: Aries; Pisces: Capricorn); -1 for none.
inline constexpr std::array<std::array<int, 2>, signCount> vasyaSigns = {{
    {4, 7},
    {3, 6},
    {5, -1},
    {7, 8},
    {6, -1},
    {11, 2},
    {9, 5},
    {3, -1},
    {11, -1},
    {0, 10},
    {0, -1},
    {9, -1},
}};

// The star counts from the bride's star to the groom's for which two poruthams agree.
inline constexpr std::array<int, 12> dinaCounts = {2, 4, 6, 8, 9, 11, 13, 15, 18, 20, 24, 26};
inline constexpr std::array<int, 8> mahendraCounts = {4, 7, 10, 13, 16, 19, 22, 25};

} // namespace MatchTables
