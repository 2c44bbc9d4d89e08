// The start-up splash window: a 500 x 500 picture whose lime parts are
// transparent, with the version and its date at the bottom. Shown
// non-modally while the program starts; shown modally (the main window's
// splash command) a click or a key closes it.
#pragma once

#include "platform/ui/Forms.h"

class TImage;
class TLabel;

class TSplashForm : public TForm {
  VIVUR_CLASS(TSplashForm)
 public:
  explicit TSplashForm(TComponent* owner) : TForm(owner) {}
  QStringList DfmResources() const override;
  void AfterConstruction() override;

  TImage* Image1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;

  void ItemClick(TObject* Sender);
  void FormKeyDown(TObject* Sender, quint16& Key, TShiftState Shift);

  // The picture: the product's name on a disc, lime around it.
  static QImage MakePicture();
};

// The splash window while it exists (none before and after).
extern TSplashForm* SplashForm;
// Frees the splash window if it still exists.
void FreeSplashForm();

// How long the start-up splash stays before the main window goes on.
inline constexpr int StartSplashMilliseconds = 2000;
// Creates the start-up splash (no owner), shows and paints it, then waits,
// handling the pending events, for the given time or until something frees
// it. It stays until FreeSplashForm.
void ShowStartSplash(int milliseconds);
// The splash window shown modally, freed when a click or a key closes it.
void ShowSplashModal();
