object ZfdForm1: TZfdForm
  Caption = 'سند دريافت و پرداخت'
  ClientWidth = 780
  ClientHeight = 480
  XMLData = '<ZFD/>'
end
