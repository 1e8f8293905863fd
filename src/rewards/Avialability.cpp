// Avialability: reads the count and starts the pulse. Depends on playerdata
// and effects/ScaleBtnEffect. Main thread.
#include "rewards/Avialability.h"

#include <string>

#include "effects/ScaleBtnEffect.h"
#include "playerdata/PlayerData.h"

void Avialability::OnStart() {
  const int count = PlayerData::GetInt(Key, 0);
  for (auto& item : OffItemOnUnavilable)
    if (item) item->SetActive(count > 0);
  if (count <= 0) return;
  if (text) text->text = std::to_string(count);
  if (WhereToAdComponent) WhereToAdComponent->Add<ScaleBtnEffect>();
}
