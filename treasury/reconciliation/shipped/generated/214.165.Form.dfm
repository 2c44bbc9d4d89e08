object ZfdForm1: TZfdForm
  Caption = 'صورتحسابها (بانكي)'
  ClientWidth = 660
  ClientHeight = 420
  XMLData = '<ZFD/>'
end
