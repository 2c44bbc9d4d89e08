object ZfdForm1: TZfdForm
  Caption = 'سند حسابداري'
  ClientWidth = 780
  ClientHeight = 480
  XMLData = '<ZFD/>'
end
