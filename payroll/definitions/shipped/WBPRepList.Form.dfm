object ZfdForm1: TZfdForm
  Caption = 'گزارش مقايسهاي معوقه'
  ClientWidth = 720
  ClientHeight = 400
  XMLData = '<ZFD/>'
end
