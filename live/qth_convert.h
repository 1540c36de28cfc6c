#pragma once
// A position typed in the home station's degree fields (LAD ... LOS) as the
// DX station's radians: N2, E2 (and N, E), north and east positive.
void QTHConvert();
