// The sky table every planning table needs: loaded as a table starts; without
// it the program cannot go on.
#include "astro/sky.h"
#include "core/notice.h"
#include "tables/tables.h"

void Noise_Data() {
  const SkyTableRead read = Read_Sky_Table();
  if (read == SkyTableRead::Loaded) return;
  StopWithMessage(read == SkyTableRead::Missing ? "File EME1.DAT not found on Disk !!" : "File EME1.DAT is damaged !!",
                  3000);
}
