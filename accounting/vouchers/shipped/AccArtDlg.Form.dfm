object ZfdForm1: TZfdForm
  Caption = 'سند حسابداري'
  ClientWidth = 680
  ClientHeight = 150
  XMLData = '<ZFD/>'
end
