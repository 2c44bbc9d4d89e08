object ZfdForm1: TZfdForm
  Caption = 'سند حسابداري'
  ClientWidth = 660
  ClientHeight = 818
  XMLData = '<ZFD/>'
end
