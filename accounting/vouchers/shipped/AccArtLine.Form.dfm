object ZfdForm1: TZfdForm
  Caption = 'سطر سند حسابداري'
  ClientWidth = 640
  ClientHeight = 320
  XMLData = '<ZFD/>'
end
