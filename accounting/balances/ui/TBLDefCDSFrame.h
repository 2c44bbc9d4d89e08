// The list of stored comprehensive trial balance definitions ("تعريف
// ترازهاي آزمايشي جامع"): created and edited through the definition dialog,
// copied, reordered, deleted and exchanged as XML files by the stored
// instance list; in select mode it picks the definition a report uses.
//
//   TTBLDefCDSFrame::ShowAndLocate(key);        // the main window, the search
//   int key = current;
//   if (TTBLDefCDSFrame::SelectDef(key)) ...   // a report's dialog
#pragma once

#include "fileio/ui/InstancesCDSFrame.h"

inline constexpr int FacTBLDefSelect = 1159;
inline constexpr int FacTBLDefEdit = 1160;
inline constexpr int DDIdTBLDefs = 460;

class TTBLDefCDSFrame : public TInstancesCDSFrame {
  VIVUR_CLASS(TTBLDefCDSFrame)
 public:
  explicit TTBLDefCDSFrame(TComponent* owner) : TTBLDefCDSFrame(owner, false) {}
  TTBLDefCDSFrame(TComponent* owner, bool selectMode);
  void AfterConstruction() override;

  TComponent* CreateInstanceObject() override;
  bool EditInstanceObject(TComponent* instance, QString& name, int& userData) override;
  void CheckEditRight() override;

  // Shows the list modally at the definition of `key` (0: the first row).
  static void ShowAndLocate(int key);
  // The list in select mode at `key`; on OK `key` becomes the chosen row's.
  static bool SelectDef(int& key);

 private:
  static TModalResult showAt(bool selectMode, int& key);
};

// The main window's command of the list ("mi_TBLDef").
void RegisterTBLDefCommands();
