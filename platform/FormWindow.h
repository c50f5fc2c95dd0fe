// The Qt window that shows one form.
#pragma once

#include <QTransform>
#include <QWidget>

class QPainter;

namespace platform {

class Form;

class FormWindow final : public QWidget {
public:
    explicit FormWindow(Form& form);

    // Design pixels to window pixels: uniform scale, centred.
    QTransform designToWindow() const;
    void updateDesignRect(const QRect& designRect);
    void updateCursor();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF toDesign(QPointF windowPos) const;
    // Paints one rectangle of the window.
    void paintArea(QPainter& painter, const QRect& rect);

    Form& form_;
};

} // namespace platform
