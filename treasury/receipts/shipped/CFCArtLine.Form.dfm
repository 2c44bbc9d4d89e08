object ZfdForm1: TZfdForm
  Caption = 'سطر سند حسابداري'
  ClientWidth = 640
  ClientHeight = 290
  XMLData = '<ZFD/>'
end
