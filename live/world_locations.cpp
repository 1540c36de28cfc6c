#include "live/world_locations.h"

namespace {
// Each lies in a main city of the place it names, or at its airport (figures
// of the standard gazetteers, to the minute); the city is named where the
// text does not name it.
constexpr WorldLocation kLocations[] = {
    {2, "W2  New York", Role::NorthAmerica, 42, 40, 0, 'N', 73, 49, 0, 'W'},  // Albany
    {3, "LU  Argentina", Role::LatinAmerica, 34, 40, 0, 'S', 58, 30, 0, 'W'},  // Buenos Aires
    {4, "W4  Florida", Role::NorthAmerica, 30, 26, 0, 'N', 84, 19, 30, 'W'},  // Tallahassee
    {5, "YV  Venezuela", Role::LatinAmerica, 10, 35, 34, 'N', 66, 56, 30, 'W'},  // Maiquetia, by Caracas
    {6, "W5  Texas  ", Role::NorthAmerica, 30, 16, 0, 'N', 97, 45, 0, 'W'},  // Austin
    {7, "PY  Brazil ", Role::LatinAmerica, 15, 47, 0, 'S', 47, 55, 0, 'W'},  // Brasilia
    {8, "W9  Illinois", Role::NorthAmerica, 39, 49, 0, 'N', 89, 39, 0, 'W'},  // Springfield
    {9, "HC  Ecuador ", Role::LatinAmerica, 0, 13, 0, 'S', 78, 30, 0, 'W'},  // Quito
    {10, "W0  Colorado", Role::NorthAmerica, 39, 45, 0, 'N', 105, 0, 0, 'W'},  // Denver
    {11, "CO  Cuba    ", Role::LatinAmerica, 23, 8, 0, 'N', 82, 22, 0, 'W'},  // Havana
    {12, "W6  California", Role::NorthAmerica, 38, 32, 0, 'N', 121, 30, 9, 'W'},  // Sacramento
    {13, "XE  Mexico  ", Role::LatinAmerica, 19, 24, 0, 'N', 99, 9, 0, 'W'},  // Mexico City
    {14, "W7  Washington", Role::NorthAmerica, 47, 36, 0, 'N', 122, 20, 0, 'W'},  // Seattle
    {15, "CE  Chile  ", Role::LatinAmerica, 33, 30, 0, 'S', 70, 40, 0, 'W'},  // Santiago
    {16, "KL7 Alaska", Role::NorthAmerica, 58, 18, 0, 'N', 134, 25, 0, 'W'},  // Juneau
    {17, "ZP  Paraguay", Role::LatinAmerica, 25, 16, 0, 'S', 57, 40, 0, 'W'},  // Asuncion
    {18, "VE2 Montreal", Role::NorthAmerica, 45, 30, 0, 'N', 73, 36, 0, 'W'},
    {19, "HR  Honduras", Role::LatinAmerica, 14, 6, 0, 'N', 87, 13, 0, 'W'},  // Tegucigalpa
    {20, "VE5 Regina", Role::NorthAmerica, 50, 30, 0, 'N', 104, 38, 0, 'W'},
    {21, "KH6 Hawaii ", Role::Pacific, 21, 19, 0, 'N', 157, 50, 0, 'W'},  // Honolulu
    {22, "VE7 Vancouver", Role::NorthAmerica, 49, 11, 0, 'N', 123, 12, 0, 'W'},
    {23, "FK8 N Caledonia", Role::Pacific, 22, 16, 0, 'S', 166, 27, 0, 'E'},  // Noumea
    {24, "4X4 Israel", Role::Europe, 31, 46, 0, 'N', 35, 14, 0, 'E'},  // Jerusalem
    {25, "ZL2 Auckland", Role::Pacific, 36, 55, 0, 'S', 174, 45, 0, 'E'},
    {26, "SV  Greece ", Role::Europe, 37, 58, 0, 'N', 23, 43, 0, 'E'},  // Athens
    {27, "VK4 Brisbane", Role::Australia, 27, 28, 0, 'S', 153, 8, 0, 'E'},
    {28, "I1  Italy  ", Role::Europe, 41, 53, 0, 'N', 12, 30, 0, 'E'},  // Rome
    {29, "VK3 Melbourne", Role::Australia, 37, 49, 0, 'S', 144, 58, 0, 'E'},
    {30, "EA  Spain  ", Role::Europe, 40, 25, 0, 'N', 3, 43, 0, 'W'},  // Madrid
    {31, "VK8 Darwin", Role::Australia, 12, 27, 0, 'S', 130, 50, 0, 'E'},
    {32, "F1  France ", Role::Europe, 48, 52, 0, 'N', 2, 20, 0, 'E'},  // Paris
    {33, "VK6 Perth", Role::Australia, 31, 57, 0, 'S', 115, 51, 0, 'E'},
    {34, "G3  London ", Role::Europe, 51, 28, 0, 'N', 0, 27, 0, 'W'},  // Heathrow
    {35, "DU  Philippines", Role::Asia, 14, 37, 0, 'N', 120, 58, 0, 'E'},  // Manila
    {36, "GM  Glasgow", Role::Europe, 55, 52, 0, 'N', 4, 15, 0, 'W'},
    {37, "JA1 Tokyo", Role::Asia, 35, 40, 0, 'N', 139, 45, 0, 'E'},
    {38, "DL  Berlin  ", Role::Europe, 52, 31, 0, 'N', 13, 24, 0, 'E'},
    {39, "JA8 Sapporo", Role::Asia, 43, 5, 0, 'N', 141, 21, 0, 'E'},
    {40, "SM4 Sweden", Role::Europe, 59, 20, 0, 'N', 18, 5, 0, 'E'},  // Stockholm
    {41, "9M2 Singapore", Role::Asia, 1, 17, 0, 'N', 103, 50, 0, 'E'},
    {42, "UR5 Ukraine", Role::Europe, 50, 27, 0, 'N', 30, 31, 0, 'E'},  // Kyiv
    {43, "VS6 Hong Kong", Role::Asia, 22, 15, 0, 'N', 114, 10, 0, 'E'},
    {44, "UA3 Moscow", Role::Europe, 55, 45, 0, 'N', 37, 42, 0, 'E'},
    {45, "ZS6 S.Africa", Role::Africa, 26, 12, 0, 'S', 28, 3, 0, 'E'},  // Johannesburg
    {46, "TF  Iceland", Role::Europe, 64, 9, 0, 'N', 21, 58, 0, 'W'},  // Reykjavik
    {47, "A22 Botswana", Role::Africa, 21, 8, 35, 'S', 27, 32, 10, 'E'},  // Francistown
};
}  // namespace

std::span<const WorldLocation> WorldLocations() { return kLocations; }

int WorldLocationRow(int k) { return k % 2 == 0 ? k / 2 + 1 : (k - 1) / 2 + 1; }
int WorldLocationColumn(int k) { return k % 2 == 0 ? 2 : 40; }
