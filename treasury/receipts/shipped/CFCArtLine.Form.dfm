object ZfdForm1: TZfdForm
  Caption = 'سطر سند دريافت و پرداخت'
  ClientWidth = 640
  ClientHeight = 290
  XMLData = '<ZFD/>'
end
