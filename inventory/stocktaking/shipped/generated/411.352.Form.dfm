object ZfdForm1: TZfdForm
  Caption = 'برگه شمارش كالا'
  ClientWidth = 660
  ClientHeight = 576
  XMLData = '<ZFD/>'
end
