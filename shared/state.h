#pragma once
// The program-wide shared state: one instance, reached by every module.
// Each module keeps its own group of variables in a header of its folder;
// SharedState joins them so that every name is simply state.NAME.
#include <cstdint>

#include "shared/astro_state.h"
#include "shared/date_state.h"
#include "shared/pstring.h"
#include "shared/live_state.h"
#include "shared/locations_state.h"
#include "shared/tables_state.h"

using Integer = int16_t;
using Word = uint16_t;
using Byte = uint8_t;
using Real = double;

// Home station, distant station, station set-up, selection flags.
struct CoreState {
  // Home station.
  PString<15> QTH;
  PString<8> CALL;
  Integer LAD = 0, LAM = 0, Lase = 0;
  char LAS = 0;
  Integer LOD = 0, LOM = 0, Lose = 0;
  char LOS = 0;
  Real GMT = 0;
  Real TempGMT = 0;
  Real N1 = 0, E1 = 0;
  Real HMHeight = 0;  // metres above the ellipsoid; only the command line is told one
  Real T1 = 0, T2 = 0, T3 = 0;

  // Home editing buffer.
  PString<15> TempQTH;
  PString<8> TempCALL;
  Integer TempLAD = 0, TempLAM = 0, TempLase = 0;
  char TempLAS = 0;
  Integer TempLOD = 0, TempLOM = 0, TempLose = 0;
  char TempLOS = 0;

  // Distant station.
  PString<15> DXQTH;  // empty: no DX station chosen
  PString<8> DXCALL;
  Integer DXLAD = 0, DXLAM = 0, DXLase = 0;
  char DXLAS = 0;
  Integer DXLOD = 0, DXLOM = 0, DXLose = 0;
  char DXLOS = 0;
  Real DXGMT = 0;
  Real N2 = 0, E2 = 0;
  Real DXHeight = 0;  // as HMHeight
  PString<6> DXGrid;
  Real N = 0, E = 0;  // station being computed at the moment

  // Station set-up (EME0.DAT).
  Integer B = 0;
  Real BAND = 0;
  Real BW = 0;
  Integer T = 0;
  PString<6> TIME;
  Integer DT = 0;
  Integer PP = 0;
  Integer TopMargin = 0, BottomMargin = 0, PageLength = 0;
  Integer TopMarginTemp = 0, BottomMarginTemp = 0, PageLengthTemp = 0;
  Integer AntennaeMount = 0;
  Real PulsesPerDegree = 0;
  Integer Period = 0;
  Integer Tx = 0, Sequence = 0;
  Integer SoundKey = 0;
  char ComputerTime = 0;
  Real Tx_Output = 0, Tx_Feed = 0, Rx_NF = 0, Rx_Feed = 0, Rx_BW = 0, Ant_Gain = 0;
  Real BTx_Output = 0, BTx_Feed = 0, BRx_NF = 0, BRx_Feed = 0, BRx_BW = 0, BAnt_Gain = 0;
  Integer MaxGHA = 0, MinDec = 0, MaxDec = 0;
  char ColorValue = 0;

  // Selection and mode flags.
  Integer MenuSelect = 0;
  Integer ChoiceQTH = 0;
  Integer EditSelect = 0;
  Integer GridSquare = 0, TrackFlag = 0;
  Byte TrakDXSelect = 0;
  Integer DXSelected = 0, HomeSelected = 0;
  bool LocationSelected = false;
  bool InvalidHMTime = false, InvalidDXTime = false;
  Integer ExitOut = 0;
  Byte FinishCalcFlag = 0;
  bool MonoScreen = false;
  Integer Page = 0;  // page of the station list and of the reports

  // Version.
  PString<255> VersionDate;
  PString<255> VersionNumber;
};

struct SharedState : CoreState, DateState, AstroState, LocationsState, TablesState, LiveState {};

inline SharedState state;
