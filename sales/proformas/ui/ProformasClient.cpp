#include "sales/proformas/ui/ProformasClient.h"

#include "inventory/base/ui/ProformaRefs.h"
#include "sales/proformas/ui/ProformaChoosers.h"
#include "sales/proformas/ui/SalesDocsDD_DM.h"
#include "ui/main/ClientModule.h"

void RegisterProformasClient() {
  // The request lines' proforma references are read and shown from now on.
  ProformaRefs::Kept = true;
  ProformaRefs::AuxTransKindCaption = &TSalesDocsDD_DM::GetAuxTransKindCaption;
  ProformaRefs::SelectProformaTrans = &SelectProformaTransByList;
  ProformaRefs::SelectProforma = &SelectProformaByList;
  TClientModuleDef d;
  d.Name = QStringLiteral("sales/proformas");
  AddClientModule(std::move(d));
}
