object ZfdForm1: TZfdForm
  Caption = 'سطر سند حسابداري'
  ClientWidth = 640
  ClientHeight = 250
  XMLData = '<ZFD/>'
end
