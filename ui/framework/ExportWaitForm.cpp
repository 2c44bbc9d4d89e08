/*
 * Shows the framework's stoppable wait form during report exports: the installed factory makes a
 * new adapter on every call, and the adapter passes messages, progress and the cancel question to
 * its form.
 */
#include "ui/framework/ExportWaitForm.h"

#include "platform/ui/StdCtrls.h"
#include "report/ui/ZpdExportSupport.h"
#include "ui/framework/WaitForm.h"

namespace {

class TWaitFormProgress : public IZpdExportProgress {
 public:
  TWaitFormProgress() : form_(ShowStoppableProgressForm(nullptr)) {}
  // The adapter owns its form, which goes with it.
  ~TWaitFormProgress() override { form_->Free(); }
  void SetMessage(const QString& text) override { form_->lbl_Mes1->SetCaption(text); }
  void SetProgress(int total, int done) override { form_->SetProgress(total, done); }
  bool Cancelled() override { return form_->Cancelled(); }
  TWaitForm* Form() const { return form_; }

 private:
  TWaitForm* form_;
};

}  // namespace

void InstallExportWaitForm() {
  SetZpdExportProgressFactory([] { return std::make_unique<TWaitFormProgress>(); });
}
