#pragma once
// The action bound to each menu line. Each runs to completion and returns;
// the Locations and General Setup actions end by rebuilding their menu and
// asking for it to be opened again.

// Bar.
void OpenCalculations();
void OpenLocations();
void OpenGeneralSetup();

// Calculations.
void RealTimeTrackAction();
void MoonPositionAction();
void CommonWindowsAction();
void SunPositionAction();
void SourcePositionsAction();
void WorldOffsetsAction();
void BudgetAction();
void YFactorAction();

// Locations.
void DXFromCallSignAction();
void HomeFromCallSignAction();
void DXGridSquareAction();
void HomeGridSquareAction();
void DXFromDataBaseAction();
void HomeFromDataBaseAction();
void EditDataBaseAction();
void AddToDataBaseAction();
void DeleteFromDataBaseAction();
void DistanceAction();

// General Setup.
void HomeLocationAction();
void IntervalAction();
void PrinterModeAction();
void WinterSummerAction();
void BandAction();
void BeamWidthAction();
void MountAction();
void ComputerClockKindAction();
void SequenceAction();
void PeriodAction();
void SourceTargetAction();
void SoundAction();
void SaveAction();
void ComputerTimeAction();
// The user-defined printer page box; ends by rebuilding and reopening the menu.
void UserPrinterDefineProc();
