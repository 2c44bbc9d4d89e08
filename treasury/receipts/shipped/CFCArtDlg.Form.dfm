object ZfdForm1: TZfdForm
  Caption = 'سند دريافت و پرداخت'
  ClientWidth = 680
  ClientHeight = 150
  XMLData = '<ZFD/>'
end
