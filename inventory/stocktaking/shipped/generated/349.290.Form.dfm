object ZfdForm1: TZfdForm
  Caption = 'برگه شمارش كالا'
  ClientWidth = 660
  ClientHeight = 306
  XMLData = '<ZFD/>'
end
